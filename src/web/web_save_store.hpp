// The saved game of the browser: kept in the page's localStorage, which outlasts the tab and
// which every tab of the page shares, read afresh at every load.
#pragma once

#include "console/save_store.hpp"

namespace vellumore {

class WebSaveStore final : public SaveStore {
public:
    // What the storage holds at this moment, so that a load in one tab finds the save that
    // another tab wrote after this one opened; nothing stored, or a browser that keeps no
    // site storage, is a file not found.
    std::variant<std::string, FileError> read(std::size_t largest) override;
    // The storage takes the bytes whole or refuses them, keeping the old save: a refusal
    // (the storage is full or blocked) is reported as a full disk.
    std::optional<FileError> write(std::string_view bytes) override;
};

}  // namespace vellumore
