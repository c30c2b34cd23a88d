/*
 * Checks the comma-text form in both directions. JoinCommaText must quote a field that is empty or
 * holds a blank, comma, quote or tab, and must double any quote inside it. SplitCommaText and
 * CommaTextFieldCount must agree on every sample, including CP932 double-byte characters whose
 * trail bytes look like commas or quotes. The round trip ties writing and reading together.
 */
#include "base/CommaText.h"

#include <gtest/gtest.h>

#include "base/Encoding.h"

namespace kbs {
namespace {

using Fields = std::vector<std::string>;

TEST(CommaText, Writing) {
    // No fields give an empty string, while one empty field gives a quoted pair. The Reading cases
    // show why this matters: an empty string reads back as no fields, but a quoted pair reads back
    // as one empty field.
    EXPECT_EQ(JoinCommaText({}), "");
    EXPECT_EQ(JoinCommaText({""}), "\"\"");
    EXPECT_EQ(JoinCommaText({"a b", "c"}), "\"a b\",c");
    EXPECT_EQ(JoinCommaText({"1", "", "", "x"}), "1,,,x");
    EXPECT_EQ(JoinCommaText({"say \"hi\""}), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(JoinCommaText({"a,b"}), "\"a,b\"");
    EXPECT_EQ(JoinCommaText({"tab\there"}), "\"tab\there\"");
    // ＭＳ Ｐゴシック holds a blank, so it is quoted; the trail bytes are not inspected.
    EXPECT_EQ(JoinCommaText({Sj("ＭＳ Ｐゴシック")}), "\"" + Sj("ＭＳ Ｐゴシック") + "\"");
}

TEST(CommaText, Reading) {
    struct Case {
        std::string text;
        Fields fields;
    };
    // Blanks outside quotes split fields just as commas do, so "a b,c" gives three fields. Blanks
    // around a field are dropped. A trailing comma adds one empty field unless only blanks follow
    // it, as "a," and "a, " show. Eight commas give nine empty fields.
    const Case cases[] = {
        {"", {}},
        {"   ", {}},
        {"a b,c", {"a", "b", "c"}},
        {"\"a b\",c", {"a b", "c"}},
        {",,,,,,,,", {"", "", "", "", "", "", "", "", ""}},
        {"3", {"3"}},
        {"a,", {"a", ""}},
        {"a, ", {"a"}},
        {" a ,  b", {"a", "b"}},
        {"\"x\"\"y\"", {"x\"y"}},
        {"\"open", {"open"}},
        {"\"ab\"cd,e", {"ab", "cd", "e"}},
        {"\"\"", {""}},
        {"1,\"MS,9,Bold\",0", {"1", "MS,9,Bold", "0"}},
        {"a\0b", {"a"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitCommaText(c.text), c.fields) << c.text;
        // The counting function must give the same number of fields as the split, case by case.
        EXPECT_EQ(CommaTextFieldCount(c.text), c.fields.size()) << c.text;
    }
}

TEST(CommaText, TrailBytesAreNeverSeparatorsOrQuotes) {
    // A lead byte followed by a comma is stepped over as one character, so the comma
    // separates nothing.
    const std::string dbcsWithComma = "\x81,";
    // 0x81 is a lead byte, so the comma after it is its trail byte and stays inside the first
    // field "\x81,x".
    EXPECT_EQ(SplitCommaText(dbcsWithComma + "x,y"), (Fields{dbcsWithComma + "x", "y"}));
    const std::string name = Sj("表示");
    EXPECT_EQ(SplitCommaText("\"" + name + "\"," + name), (Fields{name, name}));
}

TEST(CommaText, RoundTrip) {
    const Fields fields = {"plain", "with blank", "", "q\"uote", "c,omma", Sj("①②③")};
    // Each special case at once: a blank, an empty field, a quote, a comma and double-byte
    // characters.
    EXPECT_EQ(SplitCommaText(JoinCommaText(fields)), fields);
}

}  // namespace
}  // namespace kbs
