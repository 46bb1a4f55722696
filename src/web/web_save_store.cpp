// The browser's store: the page's storage functions (save_storage.js), called directly.
#include "web/web_save_store.hpp"

#include <emscripten.h>

#include <string>

namespace {

// clang-format off: the bodies are JavaScript
// Copies at most `room` bytes of the stored save to `into`; gives the stored save's whole
// length, or -1 when there is none.
EM_JS(int, copyStoredSave, (char* into, int room), {
    var text = Module['storedSave']();
    if (text == null) return -1;
    var count = Math.min(text.length, room);
    for (var i = 0; i < count; ++i) HEAPU8[into + i] = text.charCodeAt(i) & 0xff;
    return text.length;
});

// 1 when the storage took the bytes as the saved game, 0 when it refused them. A save taken
// is told to the page's `onGameSaved`, if it has one.
EM_JS(int, storeSave, (const char* bytes, int size), {
    if (!Module['storeSave'](HEAPU8.subarray(bytes, bytes + size))) return 0;
    if (Module['onGameSaved']) Module['onGameSaved']();
    return 1;
});

// clang-format on

}  // namespace

namespace vellumore {

std::variant<std::string, FileError> WebSaveStore::read(std::size_t largest)
{
    std::string bytes(largest + 1, '\0');
    const int length = copyStoredSave(bytes.data(), static_cast<int>(bytes.size()));
    if (length < 0) return FileError{ERROR_FILE_NOT_FOUND, LOAD_OPEN};
    bytes.resize(std::min(bytes.size(), static_cast<std::size_t>(length)));
    return bytes;
}

std::optional<FileError> WebSaveStore::write(std::string_view bytes)
{
    if (storeSave(bytes.data(), static_cast<int>(bytes.size())) == 0)
        return FileError{ERROR_DISK_FULL, SAVE_RENAME};
    return std::nullopt;
}

}  // namespace vellumore
