/*
 * Builds a search object per pattern whose constructor picks one scan by pattern length and
 * options and binds it as a member-function pointer. A one-byte pattern uses memchr or a
 * case-mapped byte loop, an exact or ASCII case-folded pattern uses Boyer–Moore with bad-character
 * and good-suffix tables, and a case-insensitive multibyte pattern uses a two-row automaton. With
 * ssMultiByte the bound finder is a guard that reruns the base scan past hits starting on a trail
 * byte. StrSearchFirst/Next keep a record that owns copies of text, pattern and search object and
 * advance a 1-based position past each non-overlapping match.
 */
#include "text/StrSrch.h"

#include <algorithm>
#include <cstring>

#include "base/Cp932.h"
#include "text/MultiByteFind.h"

namespace kbs {
namespace {

unsigned char Byte(const char* p) {
    return static_cast<unsigned char>(*p);
}

// Lower-case form of the ASCII letters, double-byte characters stepped over whole: the
// counterpart of AnsiUpperAscii for the automaton's lower row.
std::string MapUpper(std::string_view text) {
    // Each byte is mapped on its own through UpperTable, so only 'a'-'z' change and the length
    // stays the same; the mapped scans compare text bytes mapped the same way.
    std::string result(text);
    for (char& c : result) {
        c = static_cast<char>(UpperTable()[static_cast<unsigned char>(c)]);
    }
    return result;
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

// Built once, on first call, as a function-local static shared by every search.
const std::array<unsigned char, 256>& UpperTable() {
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (int b = 0; b < 256; ++b) {
            t[static_cast<std::size_t>(b)] =
                static_cast<unsigned char>(b >= 'a' && b <= 'z' ? b - 'a' + 'A' : b);
        }
        return t;
    }();
    return table;
}

// Find only dispatches through finder_, so all choosing happens here. Example: "a" with
// ssIgnoreCase becomes "A" with ScanMappedByte; "ab" with ssIgnoreCase alone becomes "AB" with the
// mapped Boyer–Moore tables.
TStringSearch::TStringSearch(std::string_view pattern, TStringSearchOptions options)
    : pattern_(pattern), options_(options) {
    const bool ignoreCase = (options & ssIgnoreCase) != 0;
    const bool multiByte = (options & ssMultiByte) != 0;
    // An empty pattern returns before the multibyte guard is bound, so both finders stay
    // FindNothing.
    if (pattern_.empty()) {
        baseFinder_ = finder_ = &TStringSearch::FindNothing;
        return;
    }
    if (pattern_.size() == 1) {
        // A one-byte pattern that is not a letter has no other case, so it takes the exact byte
        // scan even when ignoring case.
        if (ignoreCase && IsAsciiLetter(pattern_[0])) {
            pattern_ = MapUpper(pattern_);
            baseFinder_ = &TStringSearch::ScanMappedByte;
        } else {
            baseFinder_ = &TStringSearch::ScanByte;
        }
    } else if (!ignoreCase) {
        BuildBoyerMoore();
        baseFinder_ = &TStringSearch::ScanBoyerMoore;
    } else if (!multiByte) {
        pattern_ = MapUpper(pattern_);
        BuildBoyerMoore();
        // The tables come from the upper-cased pattern; copying the 26 shifts of 'A'-'Z' onto
        // 'a'-'z' gives a lower-case byte the same shift as its upper-case form in the table
        // SkipTable() exposes.
        std::copy_n(skipTable_.begin() + 'A', 26, skipTable_.begin() + 'a');
        baseFinder_ = &TStringSearch::ScanMappedBoyerMoore;
    } else {
        BuildAutomaton();
        baseFinder_ = &TStringSearch::ScanAutomaton;
    }
    // Under ssMultiByte every scan, the exact ones included, runs inside MultiByteGuard, which
    // calls baseFinder_; that is why the two pointers are kept apart.
    finder_ = multiByte ? &TStringSearch::MultiByteGuard : baseFinder_;
}

void TStringSearch::BuildBoyerMoore() {
    const auto m = static_cast<std::int32_t>(pattern_.size());
    const auto p = [this](std::int32_t k) { return Byte(&pattern_[static_cast<std::size_t>(k)]); };
    // Bad-character table: a byte absent from the first m-1 pattern bytes shifts the full length,
    // and a later occurrence overwrites an earlier one. Example: "abcab" gives a=1, b=3, c=2,
    // every other byte 5.
    skipTable_.fill(m);
    for (std::int32_t k = 0; k <= m - 2; ++k) {
        skipTable_[p(k)] = m - 1 - k;
    }
    goodSuffix_.resize(static_cast<std::size_t>(m));
    const auto gs = [this](std::int32_t k) -> std::int32_t& {
        return goodSuffix_[static_cast<std::size_t>(k)];
    };
    // The search adds gs(k) at the offset of the mismatched byte k, so each entry holds m-1-k to
    // get back to the window's last byte plus the real shift; 2m-k-1 is a shift of m. Example:
    // m=5, k=2 starts at 7.
    for (std::int32_t k = 0; k < m; ++k) {
        gs(k) = 2 * m - k - 1;
    }
    std::vector<std::int32_t> f(static_cast<std::size_t>(m));
    std::int32_t t = m;
    for (std::int32_t k = m - 1; k >= 0; --k) {
        f[static_cast<std::size_t>(k)] = t;
        // At the top of this loop pattern[t+1..m-1] equals pattern[k+1..k+m-1-t]. When p(t)
        // differs from p(k), that recurrence, preceded by another byte, serves a mismatch at t: a
        // shift of t-k lines it up, stored as (m-1-t)+(t-k) = m-1-k; t then falls back along f to
        // a shorter one.
        while (t != m && p(t) != p(k)) {
            gs(t) = std::min(gs(t), m - 1 - k);
            t = f[static_cast<std::size_t>(t)];
        }
        --t;
    }
    // q starts at the longest suffix that is also a prefix; a position with no inner recurrence
    // lines that prefix up (m+q-k), and once k passes q the next shorter such border is taken
    // through f.
    std::int32_t q = t;
    for (std::int32_t k = 0; k < m; ++k) {
        gs(k) = std::min(gs(k), m + q - k);
        if (k >= q) {
            q = f[static_cast<std::size_t>(q)];
        }
    }
}

void TStringSearch::BuildAutomaton() {
    const std::size_t m = pattern_.size();
    const auto mi = static_cast<std::int32_t>(m);
    const std::string lower = AnsiLowerAscii(pattern_);
    const std::string upper = AnsiUpperAscii(pattern_);
    // The skip table takes both case forms of each of the first m-1 bytes at the shift the exact
    // table would give.
    skipTable_.fill(mi);
    for (std::size_t k = 0; k + 2 <= m; ++k) {
        const auto shift = static_cast<std::int32_t>(m - 1 - k);
        skipTable_[Byte(&lower[k])] = shift;
        skipTable_[Byte(&upper[k])] = shift;
    }
    // Two rows per depth 0..m, laid out as index 2*depth+row; the vector is sized here before any
    // Next or Fail pointer into it is taken and is not resized afterwards, which keeps those
    // pointers valid.
    nodes_.resize(2 * (m + 1));
    bool lead = false;
    // Depth d tests pattern byte m-1-d, since scans compare leftwards from the window's last byte;
    // lead is worked out left to right so a byte following a lead byte is never taken as a lead.
    for (std::size_t k = 0; k < m; ++k) {
        lead = !lead && IsLeadByte(pattern_[k]);
        const std::size_t d = m - 1 - k;
        for (std::size_t r = 0; r < 2; ++r) {
            TNode& node = Node(d, r);
            // Both start at m+d, d bytes back to the window's last byte plus a full move of m;
            // later passes only lower them.
            node.Shift = node.Reach = static_cast<std::int32_t>(m + d);
            node.Depth = static_cast<std::int32_t>(d);
            // A lead byte's node tests its row's own form on both edges and stays in the row; any
            // other byte picks row 0 or 1 at the next depth by which case form matched.
            if (lead) {
                node.Char0 = node.Char1 = Byte(r == 0 ? &lower[k] : &upper[k]);
                node.Next0 = node.Next1 = &Node(d + 1, r);
            } else {
                node.Char0 = Byte(&lower[k]);
                node.Char1 = Byte(&upper[k]);
                node.Next0 = &Node(d + 1, 0);
                node.Next1 = &Node(d + 1, 1);
            }
        }
    }
    // The depth-m nodes stand for the whole pattern matched; only their Depth is needed.
    Node(m, 0).Depth = Node(m, 1).Depth = mi;
    // LinkFailures and PropagateReach follow Next pointers that still reach depth m, so the depth
    // m-1 links are cut only after them.
    LinkFailures();
    for (std::size_t r = 0; r < 2; ++r) {
        // Nodes reached by failure links from a complete match get Reach m, which PropagateReach
        // then carries down as Reach+1 to their children.
        for (TNode* z = Node(m, r).Fail; z != nullptr; z = z->Fail) {
            z->Reach = mi;
        }
    }
    PropagateReach();
    // ScanAutomaton takes a null Next after depth m-1 as a complete match.
    Node(m - 1, 0).Next0 = Node(m - 1, 0).Next1 = nullptr;
    Node(m - 1, 1).Next0 = Node(m - 1, 1).Next1 = nullptr;
    BoundShifts(lower, upper);
}

// Nodes of one depth are shared by the paths through both rows, so a failure link set for
// one path replaces the other's and its shift can jump over a match whenever the pattern
// holds a double-byte character. Each shift is therefore capped by the smallest window
// move that the bytes already compared do not rule out.
void TStringSearch::BoundShifts(const std::string& lower, const std::string& upper) {
    const std::size_t m = pattern_.size();
    // True when the two pattern positions share a byte in some pairing of their case forms.
    const auto overlaps = [&](std::size_t a, std::size_t b) {
        return lower[a] == lower[b] || lower[a] == upper[b] || upper[a] == lower[b] ||
               upper[a] == upper[b];
    };
    // agree[s]: how many bytes from the pattern's end still fit with the pattern moved on
    // by s bytes.
    std::vector<std::size_t> agree(m + 1, 0);
    // Example: for "ab", s=1 stops at once since 'b' meets no form of 'a', so agree[1]=0; with s=2
    // both bytes lie outside the moved pattern, so agree[2]=2. Once m-1-i < s every further byte
    // is outside too, so agree[s] reaches m.
    for (std::size_t s = 1; s <= m; ++s) {
        std::size_t i = 0;
        while (i < m && (m - 1 - i < s || overlaps(m - 1 - i, m - 1 - i - s))) {
            ++i;
        }
        agree[s] = i;
    }
    // Depth 0 is skipped because a mismatch at the root uses skipTable_, not Shift.
    for (std::size_t d = 1; d < m; ++d) {
        const std::size_t k = m - 1 - d;  // the byte compared at this depth
        for (std::size_t r = 0; r < 2; ++r) {
            TNode& node = Node(d, r);
            // The text byte that failed here is neither Char0 nor Char1.
            const auto excluded = [&node](char c) {
                const auto b = static_cast<unsigned char>(c);
                return b == node.Char0 || b == node.Char1;
            };
            // The smallest move s below m that keeps the d matched bytes consistent and lets the
            // pattern byte now facing the failed text byte be other than Char0 or Char1; d adds
            // the step back. If none fits, s ends at m and d+m equals the starting Shift.
            std::size_t s = 1;
            while (s < m && !(agree[s] >= d &&
                              (k < s || !excluded(lower[k - s]) || !excluded(upper[k - s])))) {
                ++s;
            }
            node.Shift = std::min(node.Shift, static_cast<std::int32_t>(d + s));
        }
    }
}

// Visits depths 0..m-1 in index order, depth by depth, so each node's Fail is set before its
// children are visited. For each edge, z walks x's failure chain to a node with an edge on the
// same byte, lowering the Shift of each node passed to x.Depth; when the chain runs out the child
// fails to the depth-0 node of the edge's row.
void TStringSearch::LinkFailures() {
    const std::size_t last = nodes_.size() - 2;
    for (std::size_t i = 0; i < last; ++i) {
        TNode& x = nodes_[i];
        for (std::size_t edge = 0; edge < 2; ++edge) {
            const unsigned char c = edge == 0 ? x.Char0 : x.Char1;
            TNode* y = edge == 0 ? x.Next0 : x.Next1;
            TNode* z = x.Fail;
            while (z != nullptr && c != z->Char0 && c != z->Char1) {
                z->Shift = std::min(z->Shift, x.Depth);
                z = z->Fail;
            }
            if (z == nullptr) {
                y->Fail = &Node(0, edge);
            } else {
                y->Fail = c == z->Char0 ? z->Next0 : z->Next1;
            }
        }
    }
}

// In the same depth order each child's Reach is capped at its parent's plus one and each node's
// Shift at its own Reach; both Next pointers are followed.
void TStringSearch::PropagateReach() {
    const std::size_t last = nodes_.size() - 2;
    for (std::size_t i = 0; i < last; ++i) {
        TNode& x = nodes_[i];
        x.Next0->Reach = std::min(x.Next0->Reach, x.Reach + 1);
        x.Next1->Reach = std::min(x.Next1->Reach, x.Reach + 1);
        x.Shift = std::min(x.Shift, x.Reach);
    }
}

const char* TStringSearch::FindNothing(const char*, const char*) const {
    return nullptr;
}

const char* TStringSearch::ScanByte(const char* start, const char* end) const {
    // memchr gets a length only when it is positive; an empty or inverted range returns null
    // first.
    if (start >= end) {
        return nullptr;
    }
    return static_cast<const char*>(
        std::memchr(start, pattern_[0], static_cast<std::size_t>(end - start)));
}

const char* TStringSearch::ScanMappedByte(const char* start, const char* end) const {
    // pattern_ was upper-cased by the constructor, so the mapped text byte is compared directly.
    const unsigned char wanted = Byte(pattern_.data());
    for (const char* c = start; c < end; ++c) {
        if (UpperTable()[Byte(c)] == wanted) {
            return c;
        }
    }
    return nullptr;
}

template <bool Mapped>
const char* TStringSearch::BoyerMoore(const char* start, const char* end) const {
    // When Mapped, text bytes go through UpperTable before comparing against the upper-cased
    // pattern, and that mapped byte also indexes skipTable_.
    const auto at = [](const char* c) { return Mapped ? UpperTable()[Byte(c)] : Byte(c); };
    const std::size_t m = pattern_.size();
    const auto length = static_cast<std::size_t>(end - start);
    const unsigned char lastByte = Byte(&pattern_[m - 1]);
    // Offsets rather than pointers: a shift may carry the cursor well past `end`.
    std::size_t c = m - 1;
    // c is the offset of the text byte facing the pattern's last byte; that byte is tested first
    // and a miss there takes only the bad-character shift.
    while (c < length) {
        const unsigned char b = at(start + c);
        if (b != lastByte) {
            c += static_cast<std::size_t>(skipTable_[b]);
            continue;
        }
        bool matched = true;
        for (std::size_t j = m - 1; j-- > 0;) {
            --c;
            if (at(start + c) != Byte(&pattern_[j])) {
                // Only the good-suffix shift after a partial match.
                c += static_cast<std::size_t>(goodSuffix_[j]);
                matched = false;
                break;
            }
        }
        // On a full match c has stepped back m-1 times onto the window's first byte.
        if (matched) {
            return start + c;
        }
    }
    return nullptr;
}

const char* TStringSearch::ScanBoyerMoore(const char* start, const char* end) const {
    return BoyerMoore<false>(start, end);
}

const char* TStringSearch::ScanMappedBoyerMoore(const char* start, const char* end) const {
    return BoyerMoore<true>(start, end);
}

const char* TStringSearch::ScanAutomaton(const char* start, const char* end) const {
    const std::size_t m = pattern_.size();
    const auto length = static_cast<std::size_t>(end - start);
    const TNode& root = nodes_[0];
    // Same window walk as Boyer–Moore: the root tests both case forms of the last byte, and a miss
    // there uses skipTable_.
    std::size_t c = m - 1;
    while (c < length) {
        unsigned char b = Byte(start + c);
        const TNode* y = nullptr;
        if (b == root.Char0) {
            y = root.Next0;
        } else if (b == root.Char1) {
            y = root.Next1;
        } else {
            c += static_cast<std::size_t>(skipTable_[b]);
            continue;
        }
        // Each matched byte moves one depth on and a miss adds that node's Shift; leaving with y
        // null means depth m-1 matched and c is at the window's first byte.
        while (y != nullptr) {
            --c;
            b = Byte(start + c);
            if (b == y->Char0) {
                y = y->Next0;
            } else if (b == y->Char1) {
                y = y->Next1;
            } else {
                c += static_cast<std::size_t>(y->Shift);
                break;
            }
        }
        if (y == nullptr) {
            return start + c;
        }
    }
    return nullptr;
}

const char* TStringSearch::MultiByteGuard(const char* start, const char* end) const {
    for (;;) {
        // A hit that IsTrailByte reports as a trail byte, counted from start, is skipped by
        // rescanning from the byte after it; start grows each time, so the loop ends.
        const char* r = (this->*baseFinder_)(start, end);
        if (r == nullptr || !IsTrailByte(start, r)) {
            return r;
        }
        start = r + 1;
    }
}

bool StrSearchFirst(std::string_view text, std::string_view pattern, TStringSearchOptions options,
                    TStringSearchRec& rec) {
    // The record holds its own copies of text and pattern, so the caller's views need not outlive
    // the iteration. Pos starts at 1 - size so the first offset is 0; a 3-byte pattern gives Pos
    // -2 and from 0.
    rec.Text = text;
    rec.Pattern = pattern;
    rec.Search = std::make_unique<TStringSearch>(pattern, options);
    rec.Pos = 1 - static_cast<std::int32_t>(pattern.size());
    return StrSearchNext(rec);
}

bool StrSearchNext(TStringSearchRec& rec) {
    if (!rec.Search) {
        return false;
    }
    const char* begin = rec.Text.data();
    const char* end = begin + rec.Text.size();
    // The next scan begins just past the current match, so matches never overlap. Example: a
    // 3-byte match at Pos 4 covers 0-based bytes 3-5 and gives from 6.
    const auto from =
        static_cast<std::ptrdiff_t>(rec.Pos) - 1 + static_cast<std::ptrdiff_t>(rec.Pattern.size());
    // from is checked against the length before forming a pointer from it.
    const char* hit = from <= static_cast<std::ptrdiff_t>(rec.Text.size())
                          ? rec.Search->Find(begin + from, end)
                          : nullptr;
    if (hit != nullptr) {
        rec.Pos = static_cast<std::int32_t>(hit - begin) + 1;
        return true;
    }
    // Pos 0 and a null Search make every later call return false at once.
    rec.Pos = 0;
    rec.Search.reset();
    return false;
}

void StrSearchDone(TStringSearchRec& rec) {
    rec.Search.reset();
}

void FindAllPositions(std::string_view pattern, std::string_view text, TFindOptions options,
                      TIntegers& positions) {
    positions.clear();
    if ((options & fpIgnoreCase) == 0) {
        // The same positions as the exact multibyte search object gives, found faster; its
        // containment pre-test is implied (no match, no positions).
        FindAllMultiByte(pattern, text, positions);
    } else {
        // The case-insensitive path always adds ssMultiByte: the automaton for longer patterns and
        // a byte scan for one-byte ones, both under the trail-byte guard.
        TStringSearchRec rec;
        for (bool found = StrSearchFirst(text, pattern, ssMultiByte | ssIgnoreCase, rec); found;
             found = StrSearchNext(rec)) {
            positions.push_back(rec.Pos);
        }
        StrSearchDone(rec);
    }
    // Whole-word filtering runs after the search and only removes positions.
    if ((options & fpWholeWord) != 0) {
        std::erase_if(positions,
                      [&](std::int32_t pos) { return !IsWholeWord(text, pattern, pos); });
    }
}

bool IsWholeWord(std::string_view text, std::string_view word, std::int32_t pos) {
    static constexpr std::string_view kSeparators = " ',.!?:;[]()&%$#\"-";
    // A byte separates when it is in kSeparators or IsSingleByteChar is false at its index.
    const auto separatesAt = [text](std::size_t index) {
        return kSeparators.find(text[index]) != std::string_view::npos ||
               !IsSingleByteChar(text, index);
    };
    // pos is 1-based, so the byte before the word is at 0-based pos-2; a word at pos 1 has no left
    // neighbour to check.
    if (pos < 1) {
        return false;
    }
    const auto p = static_cast<std::size_t>(pos);
    if (p > 1 && (p - 1 > text.size() || !separatesAt(p - 2))) {
        return false;
    }
    // e is the 0-based index just after the word, and a word ending the text needs no right
    // separator. Example: "a cat", "cat", pos 3: byte 1 is a space and e = 5 equals the length, so
    // true.
    const std::size_t e = p + word.size() - 1;
    if (e == text.size()) {
        return true;
    }
    return e < text.size() && separatesAt(e);
}

}  // namespace kbs
