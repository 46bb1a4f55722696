// Any bytes from a keyboard or a pipe, in the game's keys: the same keys however the reads cut
// them, and every key one the game knows (a character, or 0 and a scan code) that a recording
// writes down and reads back as it was.
//
// The input: a byte of options (the break key, escape sequences, a keyboard), four editing
// characters (erase, kill, werase, susp), a byte for the length of the reads, then the bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "pcscreen/key_decoder.hpp"
#include "recording/recording_format.hpp"

using namespace vellumore;

namespace {

void printKeys(const char* name, const std::vector<TypedKey>& keys)
{
    std::fprintf(stderr, "%s:", name);
    for (const TypedKey& typed : keys) {
        std::fprintf(stderr, " %d", static_cast<int>(typed.kind));
        for (char c : typed.key) std::fprintf(stderr, ":%d", static_cast<unsigned char>(c));
    }
    std::fprintf(stderr, "\n");
}

bool sameKeys(const std::vector<TypedKey>& a, const std::vector<TypedKey>& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].key != b[i].key) return false;
    return true;
}

void checkKey(const TypedKey& typed)
{
    if (typed.kind != TypedKey::Kind::KEY) {
        if (!typed.key.empty()) std::abort();
        return;
    }
    const Key& key = typed.key;
    if (key.empty() || key.size() > 2 || (key.size() == 2 && key[0] != '\0')) std::abort();
    RecordingEvent event;
    event.kind = RecordingEvent::Kind::KEY;
    event.key = key;
    const auto read = parseEvent(formatEvent(event));
    if (!read || read->kind != event.kind || read->key != key) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t HEAD = 6;
    if (size < HEAD) return 0;
    KeyDecoder::Options options;
    options.breakKey = (data[0] & 1) != 0;
    options.escapeSequences = (data[0] & 2) != 0;
    if ((data[0] & 4) != 0)
        options.keyboard = EditingCharacters{data[1], data[2], data[3], data[4]};
    const std::size_t piece = 1 + data[5] % 9;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + HEAD, size - HEAD);

    KeyDecoder whole(options);
    std::vector<TypedKey> all = whole.decode(bytes);
    for (TypedKey& key : whole.flush()) all.push_back(std::move(key));

    KeyDecoder cut(options);
    std::vector<TypedKey> pieces;
    for (std::size_t at = 0; at < bytes.size(); at += piece)
        for (TypedKey& key : cut.decode(bytes.substr(at, piece))) pieces.push_back(std::move(key));
    for (TypedKey& key : cut.flush()) pieces.push_back(std::move(key));

    if (!sameKeys(all, pieces)) {
        printKeys("read whole", all);
        printKeys("read in pieces", pieces);
        std::abort();
    }
    for (const TypedKey& key : all) checkKey(key);
    return 0;
}
