// One run of the program from its start to its end, and how it ended as an exit status.
#include "flow/program_end.hpp"

#include <exception>
#include <new>

#include "console/console.hpp"
#include "flow/program.hpp"

namespace vellumore {

namespace {

// The game ends, and the player sees its last screen; the break key may be down still. If
// even that fails (no memory left), the screen stays as it was last drawn.
void presentLastScreen(Console& console)
{
    try {
        console.present();
    } catch (...) {
    }
}

}  // namespace

const char* describeFailure(const std::exception& error)
{
    return dynamic_cast<const std::bad_alloc*>(&error) != nullptr ? "out of memory" : error.what();
}

int playToTheEnd(Console& console, std::string& failure)
{
    int status = STATUS_OK;
    try {
        runProgram(console);
    } catch (const ProgramBreak&) {
        status = STATUS_OK;
    } catch (const FatalError&) {
        status = STATUS_FATAL_ERROR;
    } catch (const std::exception& error) {
        failure = describeFailure(error);
        status = STATUS_FAILURE;
    } catch (...) {
        failure = "unknown failure";
        status = STATUS_FAILURE;
    }
    presentLastScreen(console);
    return status;
}

}  // namespace vellumore
