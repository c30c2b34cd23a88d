/*
 * Builds the bytes of a minimal ELF file from an ElfImage. Plan works out every offset first: the
 * file header, each section's bytes back to back, the section-name string table, then the section
 * header table. FileHeader, the section data and SectionEntry then write those pieces in that same
 * order through a Writer that emits integers in the image's byte order. Nothing is padded or
 * aligned, so every offset is a plain running sum.
 */
#include "platform/ElfImage.h"

#include <cstdint>

namespace kbs::test {
namespace {

class Writer {
  public:
    explicit Writer(bool bigEndian) : bigEndian_(bigEndian) {}

    // Writes the low size bytes of value, most significant first when big-endian. For example,
    // 0x0102 with size 2 gives 01 02 big-endian and 02 01 little-endian.
    void Number(std::uint64_t value, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            const std::size_t shift = 8 * (bigEndian_ ? size - 1 - i : i);
            bytes_ += static_cast<char>((value >> shift) & 0xFF);
        }
    }
    void Bytes(const std::string& bytes) { bytes_ += bytes; }
    const std::string& Result() const { return bytes_; }

  private:
    bool bigEndian_;
    std::string bytes_;
};

std::size_t HeaderSize(bool wide) {
    // These are the ELF header sizes for 64- and 32-bit files, and the fields FileHeader writes
    // add up to exactly these.
    return wide ? 64 : 52;
}
std::size_t EntrySize(bool wide) {
    return wide ? 64 : 40;
}

struct Layout {
    // Starts with one zero byte, so name offset 0 is the empty name that the all-zero null section
    // entry points at.
    std::string names{'\0'};
    std::vector<std::size_t> nameOffsets;  // per section, the name table last
    std::vector<std::size_t> offsets;
    std::vector<std::size_t> sizes;
    std::size_t tableOffset = 0;
};

// Example: a 64-bit image with one 10-byte section named .a places that section at 64. The 14 name
// bytes (a zero, .a and its zero, .shstrtab and its zero, with name offsets 1 and 4) follow at 74,
// and the section header table at 88.
Layout Plan(const ElfImage& image) {
    Layout layout;
    std::size_t at = HeaderSize(image.Wide);
    for (const ElfSectionData& section : image.Sections) {
        layout.nameOffsets.push_back(layout.names.size());
        layout.names += section.Name + '\0';
        layout.offsets.push_back(at);
        layout.sizes.push_back(section.Bytes.size());
        at += section.Bytes.size();
    }
    layout.nameOffsets.push_back(layout.names.size());
    layout.names += std::string(".shstrtab") + '\0';
    layout.offsets.push_back(at);
    layout.sizes.push_back(layout.names.size());
    layout.tableOffset = at + layout.names.size();
    return layout;
}

void FileHeader(Writer& out, const ElfImage& image, const Layout& layout) {
    const bool wide = image.Wide;
    out.Bytes(
        std::string("\x7F"
                    "ELF",
                    4));
    out.Number(wide ? 2 : 1, 1);
    out.Number(image.BigEndian ? 2 : 1, 1);
    out.Number(1, 1);                 // version
    out.Bytes(std::string(9, '\0'));  // ABI and padding
    out.Number(2, 2);                 // executable
    out.Number(wide ? 62 : 3, 2);     // machine
    out.Number(1, 4);
    out.Number(0, wide ? 8 : 4);  // entry
    out.Number(0, wide ? 8 : 4);  // program headers
    out.Number(layout.tableOffset, wide ? 8 : 4);
    out.Number(0, 4);  // flags
    out.Number(HeaderSize(wide), 2);
    out.Number(0, 2);
    out.Number(0, 2);
    out.Number(EntrySize(wide), 2);
    // The count adds one for the null entry written before the planned sections.
    out.Number(layout.offsets.size() + 1, 2);
    out.Number(layout.offsets.size(), 2);  // the name table is the last entry
}

void SectionEntry(Writer& out, bool wide, std::size_t name, std::uint32_t type, std::size_t offset,
                  std::size_t size) {
    const std::size_t word = wide ? 8 : 4;
    out.Number(name, 4);
    out.Number(type, 4);
    out.Number(0, word);  // flags
    out.Number(0, word);  // address
    out.Number(offset, word);
    out.Number(size, word);
    out.Number(0, 4);  // link
    out.Number(0, 4);  // info
    // Alignment is 1, matching Plan's unpadded placement, and the entry size is 0.
    out.Number(1, word);
    out.Number(0, word);
}

}  // namespace

std::string ElfImage::Bytes() const {
    const Layout layout = Plan(*this);
    Writer out(BigEndian);
    FileHeader(out, *this, layout);
    for (const ElfSectionData& section : Sections) {
        out.Bytes(section.Bytes);
    }
    out.Bytes(layout.names);
    // This is the null entry at index 0 of the section header table, all zeros.
    out.Bytes(std::string(EntrySize(Wide), '\0'));
    for (std::size_t i = 0; i < layout.offsets.size(); ++i) {
        const std::uint32_t type = i + 1 == layout.offsets.size() ? 3 : 1;  // strings : data
        SectionEntry(out, Wide, layout.nameOffsets[i], type, layout.offsets[i], layout.sizes[i]);
    }
    return out.Result();
}

std::size_t ElfImage::SectionTableOffset() const {
    // Recomputes the layout without building the bytes. It agrees with Bytes() because both go
    // through Plan.
    return Plan(*this).tableOffset;
}

}  // namespace kbs::test
