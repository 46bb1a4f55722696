// The game's numbers that the page's scripts need too, handed over once as JSON, so that the
// page never keeps a copy of its own that could drift: the largest saved game a load reads,
// the error number of a full disk, how a run can end, how much typing the page holds, the largest
// recording, and the question a run asks first.
#include <emscripten.h>

#include <string>

#include "console/console.hpp"
#include "flow/program.hpp"
#include "flow/program_end.hpp"
#include "flow/recording_format.hpp"
#include "world/save_file.hpp"

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* vellumore_page_constants()
{
    using namespace vellumore;
    static const std::string json = "{\"saveFileLargest\":" + std::to_string(SAVE_FILE_LARGEST) +
                                    ",\"errorDiskFull\":" + std::to_string(ERROR_DISK_FULL) +
                                    ",\"statusOk\":" + std::to_string(STATUS_OK) +
                                    ",\"statusFatalError\":" + std::to_string(STATUS_FATAL_ERROR) +
                                    ",\"statusFailure\":" + std::to_string(STATUS_FAILURE) +
                                    ",\"typeAheadMax\":" + std::to_string(TYPE_AHEAD_MAX) +
                                    ",\"recordingLargest\":" + std::to_string(RECORDING_LARGEST) +
                                    ",\"loadQuestion\":\"" + std::string(LOAD_QUESTION) + "\"}";
    return json.c_str();
}

}  // extern "C"
