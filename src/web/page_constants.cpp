// The game's numbers that the page's scripts need too, handed over once as JSON, so that the
// page never keeps a copy of its own that could drift: the largest saved game a load reads,
// the error number of a full disk, how a run can end, how much typing the page holds, the largest
// recording, and the question a run asks first.
#include <emscripten.h>

#include <string>

#include "console/console.hpp"
#include "flow/program.hpp"
#include "flow/program_end.hpp"
#include "recording/recording_format.hpp"
#include "world/save_file.hpp"

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* vellumore_page_constants()
{
    using namespace vellumore;
    static const std::string json = [] {
        // One loop over a table, where a chain of concatenations would be inlined term by term.
        const struct {
            const char* name;
            long long value;
        } numbers[] = {{"saveFileLargest", SAVE_FILE_LARGEST},
                       {"errorDiskFull", ERROR_DISK_FULL},
                       {"statusOk", STATUS_OK},
                       {"statusFatalError", STATUS_FATAL_ERROR},
                       {"statusFailure", STATUS_FAILURE},
                       {"typeAheadMax", TYPE_AHEAD_MAX},
                       {"recordingLargest", RECORDING_LARGEST}};
        std::string text = "{";
        for (const auto& number : numbers)
            text.append("\"")
                .append(number.name)
                .append("\":")
                .append(std::to_string(number.value))
                .append(",");
        return text.append("\"loadQuestion\":\"").append(LOAD_QUESTION).append("\"}");
    }();
    return json.c_str();
}

}  // extern "C"
