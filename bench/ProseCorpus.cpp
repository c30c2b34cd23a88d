/*
 * Collects every gzip-compressed page under the Japanese manual folder and decompresses each one
 * through a gzip pipe. It keeps only the roff text lines, each as a CR LF paragraph, converts them
 * from UTF-8 to CP932 and joins the pages in sorted path order. ProseCp932 builds that joined text
 * once per process. It then caches one string per requested size, made by repeating the text and
 * cutting it at a character boundary, so the same size always returns the same string.
 */
#include "ProseCorpus.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "base/Cp932.h"
#include "base/Encoding.h"

namespace kbs::bench {
namespace {

constexpr const char* kPages = "/usr/share/man/ja";

std::string Decompressed(const std::filesystem::path& page) {
    // Page paths are the distribution's own; quoting keeps any odd name one argument.
    std::string command = "gzip -dc -- '";
    for (const char c : page.string()) {
        // A quote inside the name closes the quoting, adds an escaped quote and opens the quoting
        // again, so a'b becomes 'a'\''b'; the "--" before it keeps a name starting with '-' from
        // being read as an option.
        command += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    command += "'";
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        throw std::runtime_error("cannot run gzip on " + page.string());
    }
    std::string text;
    char buffer[65536];
    // fread returns 0 at the end of gzip's output, and the loop stops there.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) {
        text.append(buffer, n);
    }
    return text;
}

// The text lines of a roff page, each a paragraph: requests and comments dropped.
std::string TextLines(const std::string& roff) {
    std::string prose;
    std::size_t start = 0;
    while (start < roff.size()) {
        std::size_t end = roff.find('\n', start);
        if (end == std::string::npos) {
            end = roff.size();
        }
        const std::string_view line(roff.data() + start, end - start);
        // Empty lines are dropped too, so blank source lines add no empty paragraphs.
        if (!line.empty() && line[0] != '.' && line[0] != '\'') {
            prose.append(line);
            prose.append("\r\n");
        }
        // After the last line this is past the end (size + 1 when there is no final newline),
        // which ends the loop.
        start = end + 1;
    }
    return prose;
}

std::string AllPages() {
    std::vector<std::filesystem::path> pages;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kPages)) {
        if (entry.is_regular_file() && entry.path().extension() == ".gz") {
            pages.push_back(entry.path());
        }
    }
    if (pages.empty()) {
        throw std::runtime_error(std::string("no manual pages under ") + kPages);
    }
    // Sorting makes the corpus the same bytes on every run, whatever order the directory walk
    // yields.
    std::sort(pages.begin(), pages.end());
    std::string prose;
    for (const auto& page : pages) {
        prose += Utf8ToCp932(TextLines(Decompressed(page)));
    }
    return prose;
}

}  // namespace

const std::string& ProseCp932(std::size_t size) {
    static const std::string pages = AllPages();
    static std::map<std::size_t, std::string> bySize;
    std::string& text = bySize[size];
    // An empty entry is one operator[] has just made; once filled it is never rebuilt, and
    // std::map nodes do not move, so references returned earlier stay valid.
    if (text.empty()) {
        while (text.size() < size) {
            text += pages;
        }
        std::size_t cut = 0;
        // The cut moves by whole characters, so a double-byte character that starts at byte size -
        // 1 is kept whole: for size 10 with a lead byte at 9, cut goes from 9 to 11.
        while (cut < size) {
            cut += CharLength(text, cut);
        }
        text.resize(cut);
    }
    return text;
}

}  // namespace kbs::bench
