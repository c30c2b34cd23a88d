/*
 * Finds a named section in an ELF file by reading only its identification bytes, its file header,
 * its section header table and the section-name string table, each through FileReader at its own
 * offset. ElfLayout is chosen from the identification bytes and decodes every integer in the
 * file's word size and byte order. ReadFileHeader and ReadSectionHeader pick the standard fields
 * out of the raw headers, and Fits checks each offset and size against the file before anything is
 * read. A read that throws EFileError, or any check that fails, gives nothing.
 */
#include "platform/ElfSection.h"

#include <cstdint>
#include <vector>

#include "base/Exceptions.h"
#include "platform/FileReader.h"

namespace kbs {
namespace {

constexpr std::size_t kIdentSize = 16;
constexpr std::uint16_t kNoBits = 8;  // SHT_NOBITS: the section takes no room in the file

// Reads the integers of an ELF file in its own byte order and word size.
class ElfLayout {
  public:
    static std::optional<ElfLayout> FromIdent(std::string_view ident) {
        if (ident.size() < kIdentSize || ident.substr(0, 4) !=
                                             "\x7F"
                                             "ELF") {
            return std::nullopt;
        }
        const char wordClass = ident[4];
        const char order = ident[5];
        // Byte 4 is the ELF class (1 for 32-bit, 2 for 64-bit) and byte 5 the data encoding (1
        // little-endian, 2 big-endian); any other value is rejected.
        if ((wordClass != 1 && wordClass != 2) || (order != 1 && order != 2)) {
            return std::nullopt;
        }
        return ElfLayout(wordClass == 2, order == 2);
    }

    bool Wide() const { return wide_; }

    std::uint64_t Read(std::string_view bytes, std::size_t at, std::size_t size) const {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < size; ++i) {
            // Assembles the most significant byte first: big-endian files store it at `at`,
            // little-endian ones at the end, so bytes 34 12 read little-endian with size 2 give
            // 0x1234. The caller must supply at least at + size bytes.
            const std::size_t index = bigEndian_ ? at + i : at + size - 1 - i;
            value = (value << 8) | static_cast<unsigned char>(bytes[index]);
        }
        return value;
    }
    // An address-sized field: 8 bytes in 64-bit files, 4 in 32-bit ones.
    std::uint64_t Word(std::string_view bytes, std::size_t at) const {
        return Read(bytes, at, wide_ ? 8 : 4);
    }

  private:
    ElfLayout(bool wide, bool bigEndian) : wide_(wide), bigEndian_(bigEndian) {}
    bool wide_;
    bool bigEndian_;
};

struct SectionHeader {
    std::uint64_t nameOffset = 0;
    std::uint64_t type = 0;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

struct FileHeader {
    std::uint64_t sectionTable = 0;
    std::uint64_t entrySize = 0;
    std::uint64_t count = 0;
    std::uint64_t namesIndex = 0;
};

FileHeader ReadFileHeader(const ElfLayout& layout, std::string_view bytes) {
    const bool wide = layout.Wide();
    FileHeader header;
    // The last field read ends at byte 64 or 52, exactly the header size that FindSection reads.
    header.sectionTable = layout.Word(bytes, wide ? 0x28 : 0x20);
    header.entrySize = layout.Read(bytes, wide ? 0x3A : 0x2E, 2);
    header.count = layout.Read(bytes, wide ? 0x3C : 0x30, 2);
    header.namesIndex = layout.Read(bytes, wide ? 0x3E : 0x32, 2);
    return header;
}

SectionHeader ReadSectionHeader(const ElfLayout& layout, std::string_view entry) {
    const bool wide = layout.Wide();
    SectionHeader section;
    section.nameOffset = layout.Read(entry, 0, 4);
    section.type = layout.Read(entry, 4, 4);
    section.offset = layout.Word(entry, wide ? 0x18 : 0x10);
    section.size = layout.Word(entry, wide ? 0x20 : 0x14);
    return section;
}

bool Fits(const FileReader& file, std::uint64_t offset, std::uint64_t size) {
    // Compares against the room left after `offset` rather than adding, so huge header values
    // cannot wrap: with a 100-byte file, offset 90 and size 20 fail because 20 > 10.
    return offset <= file.Size() && size <= file.Size() - offset;
}

// The section's bytes, or nothing when the headers point outside the file.
std::optional<std::string> SectionBytes(const FileReader& file, const SectionHeader& section) {
    if (section.type == kNoBits || !Fits(file, section.offset, section.size)) {
        return std::nullopt;
    }
    return file.ReadAt(section.offset, static_cast<std::size_t>(section.size));
}

std::string_view NameAt(std::string_view names, std::uint64_t offset) {
    if (offset >= names.size()) {
        return {};
    }
    const std::string_view rest = names.substr(static_cast<std::size_t>(offset));
    // A name stops at its NUL byte, or at the end of the table when it has none.
    return rest.substr(0, rest.find('\0'));
}

std::optional<std::string> FindSection(const FileReader& file, std::string_view sectionName) {
    const std::optional<ElfLayout> layout = ElfLayout::FromIdent(file.ReadAt(0, kIdentSize));
    if (!layout) {
        return std::nullopt;
    }
    const std::size_t headerSize = layout->Wide() ? 64 : 52;
    const std::size_t entryMinimum = layout->Wide() ? 64 : 40;
    const FileHeader header = ReadFileHeader(*layout, file.ReadAt(0, headerSize));
    // A count of 0 is also how files with more than 65279 sections begin; ours never do.
    if (header.entrySize < entryMinimum || header.count == 0 || header.namesIndex >= header.count ||
        !Fits(file, header.sectionTable, header.entrySize * header.count)) {
        return std::nullopt;
    }
    const std::string table =
        file.ReadAt(header.sectionTable, static_cast<std::size_t>(header.entrySize * header.count));
    std::vector<SectionHeader> sections;
    for (std::uint64_t i = 0; i < header.count; ++i) {
        sections.push_back(ReadSectionHeader(
            *layout,
            std::string_view(table).substr(static_cast<std::size_t>(i * header.entrySize))));
    }
    const std::optional<std::string> names =
        SectionBytes(file, sections[static_cast<std::size_t>(header.namesIndex)]);
    if (!names) {
        return std::nullopt;
    }
    // Only the first section whose name matches is tried; if its bytes lie outside the file, the
    // search ends with nothing rather than going on.
    for (const SectionHeader& section : sections) {
        if (NameAt(*names, section.nameOffset) == sectionName) {
            return SectionBytes(file, section);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadElfSection(const std::string& fileName,
                                          std::string_view sectionName) {
    try {
        const FileReader file(fileName);
        // Too short to hold the identification bytes: no ELF file, answered without a read.
        if (file.Size() < kIdentSize) {
            return std::nullopt;
        }
        return FindSection(file, sectionName);
    } catch (const EFileError&) {
        return std::nullopt;  // unreadable or cut short: no section to be had
    }
}

}  // namespace kbs
