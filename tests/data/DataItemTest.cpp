/*
 * Tests TDataItem through TProbe and a FakeOwner list. Creation and destruction run fixed steps in
 * order, logged through the global journal, which the fixture points at its log. Changes are
 * announced in changing/changed pairs: setters report their own kind, while SetText, Assign and
 * string lists wrap their work in a bracket reported as -1, and edits made inside one bracket
 * collapse into one pair. An owner is told of every change, decides whether item listeners hear of
 * it, is told whether a change needs a resort, and moves items when their index is set.
 */
#include "data/DataLists.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace kbs {
namespace {

using ::testing::ElementsAre;

// Null outside the DataItem fixture, so probes created elsewhere log nothing.
std::vector<std::string>* journal = nullptr;

void Note(const std::string& what) {
    if (journal != nullptr)
        journal->push_back(what);
}

// A small item whose text form is one field; "bad" cannot be parsed.
class TProbe : public TDataItem {
  public:
    std::string Value;

    void SetValue(const std::string& v) {
        // Returns early on an equal value, so setting the same value twice sends one pair, not
        // two.
        if (v == Value)
            return;
        Changing(1);
        Value = v;
        Changed(1);
    }
    std::string GetText() override { return Value; }
    void ParseText(const std::string& text) override {
        if (text == "bad")
            throw std::runtime_error("cannot parse");
        Value = text;
    }
    void SetDefaults() override {
        Note("SetDefaults");
        SetValue("default");  // must not reach OnChanging during construction
    }
    void AssignData(const TDataItem* source) override {
        TDataItem::AssignData(source);
        if (auto* probe = dynamic_cast<const TProbe*>(source))
            Value = probe->Value;
    }
    void SetOwner(TDataOwner* owner) override {
        Note("SetOwner");
        TDataItem::SetOwner(owner);
    }

  protected:
    friend class TDataItem;
    TProbe() = default;
    void Initialize() override { Note("Initialize"); }
    void AfterInitialize() override { Note("AfterInitialize"); }
    void Finalize() override { Note("Finalize"); }
};

// An owner list with just what the contract asks for.
class FakeOwner : public TDataOwner {
  public:
    std::vector<TDataItem*> items;
    bool allowNotify = true;
    bool needsResort = false;
    int changing = 0;
    int changed = 0;

    // Returns -1 for an item that is not in the list.
    int IndexOfItem(const TDataItem& item) const override {
        const auto it = std::find(items.begin(), items.end(), &item);
        return it == items.end() ? -1 : static_cast<int>(it - items.begin());
    }
    // Erases and then inserts, so moving index 1 to 0 in [a, b] gives [b, a].
    void MoveItem(int from, int to) override {
        TDataItem* item = items[static_cast<std::size_t>(from)];
        items.erase(items.begin() + from);
        items.insert(items.begin() + to, item);
    }
    int ItemCount() const override { return static_cast<int>(items.size()); }
    bool AllowsNotify() const override { return allowNotify; }
    void SetNeedsResort(bool value) override { needsResort = value; }
    void AddItem(TDataItem& item) override {
        Note("AddItem");
        items.push_back(&item);
        SetItemOwner(item, this);
    }
    void RemoveItem(TDataItem& item) override {
        Note("RemoveItem");
        items.erase(std::find(items.begin(), items.end(), &item));
        SetItemOwner(item, nullptr);
    }
    void ItemChanging(TDataItem&) override { ++changing; }
    void ItemChanged(TDataItem&) override { ++changed; }
};

struct Events {
    std::vector<int> changing, changed;
    int edited = 0;
    void Attach(TDataItem& item) {
        item.OnChanging = [this](TDataItem&, std::int32_t kind) { changing.push_back(kind); };
        item.OnChange = [this](TDataItem&, std::int32_t kind) { changed.push_back(kind); };
        item.OnEdited = [this](TDataItem&) { ++edited; };
    }
};

class DataItem : public ::testing::Test {
  protected:
    std::vector<std::string> log;
    void SetUp() override { journal = &log; }
    void TearDown() override { journal = nullptr; }
};

TEST_F(DataItem, ConstructionAndDestructionRunTheirStepsInOrder) {
    FakeOwner owner;
    auto item = TDataItem::Create<TProbe>(&owner);
    // SetOwner is logged before AddItem, and AfterInitialize comes only once the item is in the
    // list; on destruction the item leaves the list before Finalize runs.
    EXPECT_THAT(log,
                ElementsAre("Initialize", "SetDefaults", "SetOwner", "AddItem", "AfterInitialize"));
    EXPECT_TRUE(item->Ready());
    EXPECT_EQ(item->Owner(), &owner);
    EXPECT_EQ(item->Value, "default");
    log.clear();
    item.reset();
    EXPECT_THAT(log, ElementsAre("SetOwner", "RemoveItem", "Finalize"));
    EXPECT_TRUE(owner.items.empty());
}

TEST_F(DataItem, SerialNumbersCountUpAcrossItems) {
    auto first = TDataItem::Create<TProbe>();
    auto second = TDataItem::Create<TProbe>();
    EXPECT_GE(first->SerialNo(), 1);
    // Serial numbers come from one counter shared by all items, so two items created in a row
    // differ by one.
    EXPECT_EQ(second->SerialNo(), first->SerialNo() + 1);
}

TEST_F(DataItem, UpdateBracketSendsOnePairAroundManyEdits) {
    auto item = TDataItem::Create<TProbe>();
    Events events;
    events.Attach(*item);
    item->BeginUpdate();
    item->SetText("a");
    item->SetText("b");
    item->SetText("c");
    item->EndUpdate();
    // Three SetText calls between BeginUpdate and EndUpdate collapse into a single -1 pair.
    EXPECT_THAT(events.changing, ElementsAre(-1));
    EXPECT_THAT(events.changed, ElementsAre(-1));
    EXPECT_EQ(events.edited, 3);  // OnEdited fires even while notifications are held back
}

TEST_F(DataItem, SettersReportTheirKindOutsideBrackets) {
    auto item = TDataItem::Create<TProbe>();
    Events events;
    events.Attach(*item);
    item->SetValue("x");
    item->SetValue("x");
    // The second SetValue("x") matches the current value and sends nothing, and OnEdited stays at
    // 0 because SetValue does not raise it.
    EXPECT_THAT(events.changing, ElementsAre(1));
    EXPECT_THAT(events.changed, ElementsAre(1));
    EXPECT_EQ(events.edited, 0);
}

TEST_F(DataItem, BracketsCloseWhenTheWorkThrows) {
    auto item = TDataItem::Create<TProbe>();
    Events events;
    events.Attach(*item);
    EXPECT_THROW(item->SetText("bad"), std::runtime_error);
    // ParseText throws inside SetText's bracket; ChangeCount still returns to 0, the closing -1
    // notification is still sent, and OnEdited fires once.
    EXPECT_EQ(item->ChangeCount(), 0);
    EXPECT_THAT(events.changed, ElementsAre(-1));
    EXPECT_EQ(events.edited, 1);
    // InUpdateBracket closes its bracket on a throw as well, leaving UpdateCount at 0 and the item
    // able to notify.
    EXPECT_THROW(item->InUpdateBracket([] { throw std::runtime_error("x"); }), std::runtime_error);
    EXPECT_EQ(item->UpdateCount(), 0);
    EXPECT_TRUE(item->CanNotify());
}

TEST_F(DataItem, AssignCopiesThroughAChangeBracket) {
    auto source = TDataItem::Create<TProbe>();
    auto target = TDataItem::Create<TProbe>();
    source->Value = "copied";
    source->UserFlag = 7;
    Events events;
    events.Attach(*target);
    // Assigning null copies nothing and sends no notification.
    target->Assign(nullptr);
    EXPECT_TRUE(events.changing.empty());
    target->Assign(source.get());
    EXPECT_EQ(target->Value, "copied");
    EXPECT_EQ(target->UserFlag, 7);
    EXPECT_THAT(events.changing, ElementsAre(-1));
    // Value comes through TProbe::AssignData and UserFlag through the base copy, both inside one
    // -1 pair.
    EXPECT_EQ(events.edited, 1);
}

TEST_F(DataItem, ComparisonAndMatchingGoThroughTheText) {
    auto a = TDataItem::Create<TProbe>();
    auto b = TDataItem::Create<TProbe>();
    EXPECT_FALSE(a->Equals(nullptr));
    a->Value = "";
    b->Value = "";
    EXPECT_TRUE(a->Equals(b.get()));
    a->Value = "style";
    EXPECT_FALSE(a->Equals(b.get()));
    // An empty pattern never matches, while "tyl" matches inside "style".
    EXPECT_FALSE(a->Matches(""));
    EXPECT_TRUE(a->Matches("tyl"));
    EXPECT_FALSE(b->Matches("x"));
    a->Value = "\x95\x5C";  // the trail byte 0x5C is not a backslash
    // Matching reads multi-byte characters whole, so a trail byte of 0x5C is not taken as a
    // backslash.
    EXPECT_FALSE(a->Matches("\\"));
}

TEST_F(DataItem, IndexWithoutAnOwner) {
    auto item = TDataItem::Create<TProbe>();
    EXPECT_EQ(item->GetIndex(), -1);
    // With no owner there is no list to move within, so SetIndex is ignored and the index stays at
    // -1.
    item->SetIndex(3);
    EXPECT_EQ(item->GetIndex(), -1);
    EXPECT_TRUE(item->IsIndex(-1));
}

TEST_F(DataItem, OwnerIsToldOfChangesAndMovesItems) {
    FakeOwner owner;
    auto a = TDataItem::Create<TProbe>(&owner);
    auto b = TDataItem::Create<TProbe>(&owner);
    EXPECT_EQ(b->GetIndex(), 1);
    // Setting the index asks the owner to move the item, so b moves from 1 to 0.
    b->SetIndex(0);
    EXPECT_EQ(b->GetIndex(), 0);

    a->SetValue("zzz");  // sort key changed
    EXPECT_EQ(owner.changing, 1);
    EXPECT_EQ(owner.changed, 1);
    EXPECT_TRUE(owner.needsResort);
    a->SetText("zzz");  // same key again: verdict overwritten with false
    EXPECT_FALSE(owner.needsResort);

    owner.allowNotify = false;
    Events events;
    events.Attach(*a);
    a->SetValue("held");
    EXPECT_TRUE(events.changing.empty());  // the owner holds notifications back
    EXPECT_TRUE(events.changed.empty());
    // The count is three: one from SetValue("zzz"), one from SetText("zzz"), and one from
    // SetValue("held"), which reaches the owner even though allowNotify is false.
    EXPECT_EQ(owner.changing, 3);  // but is itself told of the change coming
}

TEST_F(DataItem, StringListsNotifyAsTheItem) {
    auto item = TDataItem::Create<TProbe>();
    Events events;
    events.Attach(*item);
    auto list = item->CreateStringList();
    list->SetCommaText("a,b");
    list->Add("c");
    // SetCommaText and Add each send one -1 pair on the item, so edits made through the list
    // notify as changes of the item.
    EXPECT_THAT(events.changing, ElementsAre(-1, -1));
    EXPECT_THAT(events.changed, ElementsAre(-1, -1));
}

}  // namespace
}  // namespace kbs
