/*
 * Parses the version block laid out in VersionBlock.h. FindVersionBlock checks the magic and size,
 * then walks every entry once so that each length is known to stay inside the block.
 * FindVersionValue then walks the same entries again to match a path case-insensitively. Both
 * walks go through ForEachEntry and EntryAt, which read the little-endian lengths.
 */
#include "platform/VersionBlock.h"

#include "base/Cp932.h"

namespace kbs {
namespace {

// Little-endian: the loop starts at the highest byte and shifts it up, so the bytes 0x34 0x12 give
// 0x1234.
std::uint32_t ReadNumber(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

struct EntryView {
    std::string_view Path;
    std::string_view Value;
    std::size_t Size = 0;
};

// The entry at the start of `rest`, or nothing when its lengths run past the block.
std::optional<EntryView> EntryAt(std::string_view rest) {
    if (rest.size() < 4) {
        return std::nullopt;
    }
    const std::size_t pathSize = ReadNumber(rest, 0, 2);
    const std::size_t valueSize = ReadNumber(rest, 2, 2);
    // rest.size() is at least 4 here, so the subtraction cannot wrap, and the sum of two 16-bit
    // lengths stays small.
    if (rest.size() - 4 < pathSize + valueSize) {
        return std::nullopt;
    }
    return EntryView{rest.substr(4, pathSize), rest.substr(4 + pathSize, valueSize),
                     4 + pathSize + valueSize};
}

// Calls `visit` for each entry of a checked block until it returns true.
template <class Visit>
bool ForEachEntry(std::string_view block, Visit visit) {
    std::string_view rest = block.substr(kVersionHeaderSize);
    while (!rest.empty()) {
        const std::optional<EntryView> entry = EntryAt(rest);
        if (!entry) {
            return false;
        }
        if (visit(*entry)) {
            return true;
        }
        rest.remove_prefix(entry->Size);
    }
    return true;
}

}  // namespace

std::optional<std::string_view> FindVersionBlock(std::string_view section) {
    if (section.size() < kVersionHeaderSize || section.substr(0, 8) != kVersionBlockMagic) {
        return std::nullopt;
    }
    const std::size_t size = ReadNumber(section, 8, 4);
    if (size < kVersionHeaderSize || size > section.size()) {
        return std::nullopt;
    }
    const std::string_view block = section.substr(0, size);
    // A visitor that never stops makes the walk reach the end, so false means some entry ran past
    // the block.
    if (!ForEachEntry(block, [](const EntryView&) { return false; })) {
        return std::nullopt;
    }
    return block;
}

std::optional<std::string_view> FindVersionValue(std::string_view block, std::string_view path) {
    const std::string wanted = AnsiUpperAscii(path);
    std::optional<std::string_view> found;
    ForEachEntry(block, [&](const EntryView& entry) {
        if (AnsiUpperAscii(entry.Path) == wanted) {
            found = entry.Value;
        }
        // Returning true at the first match stops the walk, so of duplicate paths the first one
        // wins.
        return found.has_value();
    });
    return found;
}

}  // namespace kbs
