/*
 * Tests StringList's change notifications and its text forms. OnChanging and OnChange fire once
 * per edit, once for a whole batch between BeginUpdate and EndUpdate, and not at all for an edit
 * that changes nothing. CommaText follows the comma-text rules, Text ends each item with CR LF,
 * and IndexOf ignores ASCII case.
 */
#include "base/StringList.h"

#include <gtest/gtest.h>

namespace kbs {
namespace {

// Counts how often each handler fires. The lambdas capture `this`, so the Recorder must outlive
// its use by the list.
struct Recorder {
    int changing = 0;
    int changed = 0;
    void Attach(StringList& list) {
        list.OnChanging = [this] { ++changing; };
        list.OnChange = [this] { ++changed; };
    }
};

TEST(StringList, EveryEditNotifiesOncePair) {
    StringList list;
    Recorder r;
    r.Attach(list);
    list.Add("a");
    EXPECT_EQ(r.changing, 1);
    EXPECT_EQ(r.changed, 1);
    // Three items arrive through one call, and the counters rise by one only.
    list.SetCommaText("x,y,z");  // one change, not one per item
    EXPECT_EQ(r.changing, 2);
    EXPECT_EQ(r.changed, 2);
    EXPECT_EQ(list.Count(), 3u);
    list.BeginUpdate();
    list.Add("1");
    list.Delete(0);
    list.Put(0, "2");
    list.EndUpdate();
    // Add, Delete and Put inside the update bracket count as a single change.
    EXPECT_EQ(r.changing, 3);
    EXPECT_EQ(r.changed, 3);
    list.Clear();
    list.Clear();  // already empty: nothing to report
    // Only the first Clear removed items, so changed rises from 3 to 4 and no further.
    EXPECT_EQ(r.changed, 4);
}

TEST(StringList, CommaTextOfTheListKeys) {
    StringList list;
    list.Add("a b");
    list.Add("c");
    EXPECT_EQ(list.CommaText(), "\"a b\",c");
    list.SetCommaText("a b,c");
    EXPECT_EQ(list.Items(), (std::vector<std::string>{"a", "b", "c"}));
    list.SetCommaText("");
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(list.CommaText(), "");
    list.Add("");
    EXPECT_EQ(list.CommaText(), "\"\"");
}

TEST(StringList, TextFormUsesCrLf) {
    StringList list;
    // A CR LF, a lone LF or a lone CR each end an item. Text writes CR LF after every item, the
    // last one included.
    list.SetText("one\r\ntwo\nthree\rfour");
    EXPECT_EQ(list.Items(), (std::vector<std::string>{"one", "two", "three", "four"}));
    EXPECT_EQ(list.Text(), "one\r\ntwo\r\nthree\r\nfour\r\n");
}

TEST(StringList, IndexOfIgnoresAsciiCase) {
    StringList list;
    list.SetCommaText("LPT1:,usb://printer");
    EXPECT_EQ(list.IndexOf("lpt1:"), 0);
    EXPECT_EQ(list.IndexOf("USB://PRINTER"), 1);
    EXPECT_EQ(list.IndexOf("COM1:"), -1);
}

}  // namespace
}  // namespace kbs
