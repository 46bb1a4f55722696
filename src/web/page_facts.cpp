// The page's facts as JSON: the largest saved game a load reads, the error number of a full
// disk, how a run can end, how much typing the page holds, the largest recording, the screen's
// size and colours, the break key, and the question a run asks first.
#include "web/page_facts.hpp"

#include <cstdio>
#include <string_view>

#include "console/colors.hpp"
#include "console/console.hpp"
#include "console/screen.hpp"
#include "flow/program.hpp"
#include "flow/program_end.hpp"
#include "pcscreen/pc_palette.hpp"
#include "pcscreen/typed_key.hpp"
#include "recording/recording_format.hpp"
#include "world/save_file.hpp"

namespace vellumore {

namespace {

// The text as a JSON string: quotes and backslashes escaped, control characters as \u00XX.
std::string quoted(std::string_view text)
{
    std::string json = "\"";
    for (const char ch : text) {
        if (ch == '"' || ch == '\\') {
            json.append(1, '\\').append(1, ch);
        } else if (static_cast<unsigned char>(ch) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(ch));
            json.append(escape);
        } else {
            json.append(1, ch);
        }
    }
    return json.append("\"");
}

}  // namespace

std::string pageFactsJson()
{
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
                   {"recordingLargest", RECORDING_LARGEST},
                   {"screenColumns", SCREEN_COLUMNS},
                   {"screenRows", SCREEN_LINES},
                   {"gameForeground", GAME_FOREGROUND},
                   {"gameBackground", GAME_BACKGROUND},
                   {"plainForeground", PLAIN_FOREGROUND},
                   {"plainBackground", PLAIN_BACKGROUND}};
    std::string json = "{";
    for (const auto& number : numbers)
        json.append(quoted(number.name))
            .append(":")
            .append(std::to_string(number.value))
            .append(",");
    json.append("\"palette\":[");
    for (std::size_t pc = 0; pc < PC_PALETTE.size(); ++pc) {
        char rgb[8];
        std::snprintf(rgb, sizeof rgb, "#%06x", static_cast<unsigned>(PC_PALETTE[pc].rgb));
        json.append("{\"name\":").append(quoted(PC_PALETTE[pc].name));
        json.append(",\"rgb\":")
            .append(quoted(rgb))
            .append(pc + 1 == PC_PALETTE.size() ? "}]," : "},");
    }
    json.append("\"ansiOfPc\":[");
    for (std::size_t pc = 0; pc < ANSI_OF_PC.size(); ++pc)
        json.append(std::to_string(ANSI_OF_PC[pc]))
            .append(pc + 1 == ANSI_OF_PC.size() ? "]," : ",");
    const char breakKey[] = {static_cast<char>(BREAK_KEY), '\0'};
    json.append("\"breakKey\":").append(quoted(breakKey)).append(",");
    const char prompt[] = {INPUT_PROMPT, '\0'};
    json.append("\"prompt\":").append(quoted(prompt)).append(",");
    return json.append("\"loadQuestion\":").append(quoted(LOAD_QUESTION)).append("}");
}

}  // namespace vellumore
