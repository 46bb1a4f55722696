// The game's facts that the page's scripts need too (web/page_facts.hpp), handed over once as
// JSON.
#include <emscripten.h>

#include <string>

#include "web/page_facts.hpp"

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* vellumore_page_constants()
{
    static const std::string json = vellumore::pageFactsJson();
    return json.c_str();
}

}  // extern "C"
