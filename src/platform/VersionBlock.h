#pragma once
// The version block that every executable of the project carries in its own ELF section,
// written at compile time by the source that kbs_version_block() adds to each program, and
// read back from the file by TVerInfo.
//
// Layout (integers little-endian):
//   8 bytes  magic "KBSVER1" and a zero byte
//   4 bytes  size of the whole block, header included
//   entries up to that size, each: 2 bytes path length, 2 bytes value length, the path (a
//   version-resource path such as "\StringFileInfo\041103A4\FileVersion"), the value.
// Text values end in a zero byte that their length counts, as the lookups expect.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kbs {

inline constexpr std::string_view kVersionSectionName = ".kbs_version";
inline constexpr std::string_view kVersionBlockMagic{"KBSVER1\0", 8};
inline constexpr std::size_t kVersionHeaderSize = 12;

struct VersionEntry {
    std::string_view Path;
    std::string_view Value;
    bool IsText = false;

    static constexpr VersionEntry Text(std::string_view path, std::string_view value) {
        return {path, value, true};
    }
    static constexpr VersionEntry Binary(std::string_view path, std::string_view value) {
        return {path, value, false};
    }
    constexpr std::size_t ValueSize() const { return Value.size() + (IsText ? 1 : 0); }
    constexpr std::size_t Size() const { return 4 + Path.size() + ValueSize(); }
};

template <std::size_t N>
constexpr std::size_t VersionBlockSize(const std::array<VersionEntry, N>& entries) {
    std::size_t size = kVersionHeaderSize;
    for (const VersionEntry& entry : entries) {
        size += entry.Size();
    }
    return size;
}

namespace version_block_detail {

template <std::size_t Size>
class Writer {
  public:
    constexpr void Bytes(std::string_view bytes) {
        for (const char c : bytes) {
            block_[at_++] = static_cast<unsigned char>(c);
        }
    }
    constexpr void Number(std::uint32_t value, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            block_[at_++] = static_cast<unsigned char>((value >> (8 * i)) & 0xFF);
        }
    }
    constexpr void Entry(const VersionEntry& entry) {
        Number(static_cast<std::uint32_t>(entry.Path.size()), 2);
        Number(static_cast<std::uint32_t>(entry.ValueSize()), 2);
        Bytes(entry.Path);
        Bytes(entry.Value);
        if (entry.IsText) {
            Number(0, 1);
        }
    }
    constexpr const std::array<unsigned char, Size>& Block() const { return block_; }

  private:
    std::array<unsigned char, Size> block_{};
    std::size_t at_ = 0;
};

}  // namespace version_block_detail

// The block for `entries`; Size must be VersionBlockSize(entries).
template <std::size_t Size, std::size_t N>
constexpr std::array<unsigned char, Size> BuildVersionBlock(
    const std::array<VersionEntry, N>& entries) {
    version_block_detail::Writer<Size> writer;
    writer.Bytes(kVersionBlockMagic);
    writer.Number(static_cast<std::uint32_t>(Size), 4);
    for (const VersionEntry& entry : entries) {
        writer.Entry(entry);
    }
    return writer.Block();
}

// The block at the start of `section`, checked entry by entry, or nothing when the bytes are
// no well-formed block. A section may carry padding after the block.
std::optional<std::string_view> FindVersionBlock(std::string_view section);

// The value at `path` in a checked block (paths compared without regard to ASCII letter case,
// as resource paths are), or nothing when the block has no such entry.
std::optional<std::string_view> FindVersionValue(std::string_view block, std::string_view path);

}  // namespace kbs
