#pragma once
// Small ELF files made to measure: a header, the given sections and a section-name table,
// in either word size and byte order, for reading tests without a compiler.

#include <string>
#include <utility>
#include <vector>

namespace kbs::test {

struct ElfSectionData {
    std::string Name;
    std::string Bytes;
};

struct ElfImage {
    bool Wide = true;
    bool BigEndian = false;
    std::vector<ElfSectionData> Sections;

    // The file's bytes. Sections follow the header, then the name table, then the section
    // header table (a null entry, the given sections, the name table).
    std::string Bytes() const;
    // Offset of the section header table in Bytes().
    std::size_t SectionTableOffset() const;
};

}  // namespace kbs::test
