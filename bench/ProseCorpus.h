#pragma once
// Real Japanese prose for the benchmarks: the Japanese manual pages of the machine
// (Debian's manpages-ja), their text lines without the formatting requests, converted to
// CP932 when the benchmark starts. Nothing of it is kept in the repository.

#include <cstddef>
#include <string>

namespace kbs::bench {

// At least `size` bytes of CP932 prose, paragraphs ended by CR LF, repeated from the
// start when the pages hold less; cut at a character boundary. Throws when no page is found.
const std::string& ProseCp932(std::size_t size);

}  // namespace kbs::bench
