/*
 * Implements the data item's lifecycle and its change notification. Construct runs the virtual
 * setup steps in a fixed order, then gives the item a process-wide serial number and marks it
 * ready; the Deleter detaches and finalizes the item before it is freed. Edits run inside update
 * or change brackets: the outermost open calls Changing and the outermost close calls Changed, so
 * handlers and the owner see one notification per bracket. Changing saves the sort value and sort
 * key, and Changed compares against them to tell the owner whether a resort is needed.
 */
#include "data/DataLists.h"

#include "base/Cp932.h"

namespace kbs {
namespace {

// Process-wide; the first item created gets 1.
std::int32_t serialCounter = 0;

}  // namespace

// SetOwner never assigns owner_ itself, so an owner's AddItem and RemoveItem must call this to
// attach or detach the item.
void TDataOwner::SetItemOwner(TDataItem& item, TDataOwner* owner) {
    item.owner_ = owner;
}

// Destroy runs before delete so that owner removal and Finalize see the whole derived object.
void TDataItem::Deleter::operator()(TDataItem* item) const {
    if (item != nullptr) {
        item->Destroy();
        delete item;
    }
}

// If any step throws, Destroy detaches and finalizes the half-built item before the rethrow.
// ready_ stays false throughout, so CanNotify is false and changes made during setup stay silent.
void TDataItem::Construct(TDataOwner* owner) {
    try {
        Initialize();
        SetDefaults();
        SetOwner(owner);
        AfterInitialize();
    } catch (...) {
        Destroy();
        throw;
    }
    // The counter is only bumped after every step succeeds, so the first item built gets 1 and the
    // second gets 2.
    serialNo_ = ++serialCounter;
    ready_ = true;
}

void TDataItem::Destroy() {
    SetOwner(nullptr);
    Finalize();
}

void TDataItem::SetIndex(int newIndex) {
    const int current = GetIndex();
    // A move needs an owner with more than one item, an item that is found in it, and a different
    // index. For example, an item at 2 moved to 0 calls MoveItem(2, 0); newIndex is passed on
    // unchecked.
    if (owner_ != nullptr && owner_->ItemCount() > 1 && current >= 0 && newIndex != current) {
        owner_->MoveItem(current, newIndex);
    }
}

bool TDataItem::Matches(const std::string& subText) {
    return AnsiPos(subText, GetText()) > 0;
}

bool TDataItem::IsIndex(int index) {
    return index == GetIndex();
}

long double TDataItem::GetSortValue() {
    return 0;
}

std::string TDataItem::GetSortKey() {
    return GetText();
}

std::string TDataItem::GetName() {
    return {};
}

std::string TDataItem::GetText() {
    return {};
}

std::string TDataItem::GetDisplayText() {
    return GetText();
}

void TDataItem::AssignData(const TDataItem* source) {
    if (source != nullptr) {
        UserFlag = source->UserFlag;
    }
}

void TDataItem::ParseText(const std::string& /*text*/) {}

// Only the event handler is gated by CanNotify. The owner call and the sort snapshot happen on
// every call, so the snapshot is fresh for Changed.
void TDataItem::Changing(std::int32_t kind) {
    if (CanNotify() && OnChanging) {
        OnChanging(*this, kind);
    }
    if (owner_ != nullptr) {
        owner_->ItemChanging(*this);
        savedSortValue_ = GetSortValue();
        savedSortKey_ = GetSortKey();
    }
}

// Resort is flagged when the sort value or sort key differs from the snapshot taken in Changing.
// For example, text changing from "b" to "a" changes the default sort key, so the owner gets
// SetNeedsResort(true).
void TDataItem::Changed(std::int32_t kind) {
    if (!CanNotify()) {
        return;
    }
    if (OnChange) {
        OnChange(*this, kind);
    }
    if (owner_ != nullptr) {
        const long double value = GetSortValue();
        const bool resort = value != savedSortValue_ || GetSortKey() != savedSortKey_;
        owner_->SetNeedsResort(resort);
        owner_->ItemChanged(*this);
    }
}

// Parsing inside a change bracket gives one Changing/Changed pair and fires OnEdited, even when
// ParseText throws.
void TDataItem::SetText(const std::string& text) {
    InChangeBracket([&] { ParseText(text); });
}

void TDataItem::SetDisplayText(const std::string& text) {
    SetText(text);
}

void TDataItem::SetOwner(TDataOwner* newOwner) {
    if (newOwner == owner_) {
        return;
    }
    if (owner_ != nullptr) {
        owner_->RemoveItem(*this);
    }
    if (newOwner != nullptr) {
        newOwner->AddItem(*this);
    }
}

bool TDataItem::Equals(TDataItem* other) {
    return other != nullptr && GetText() == other->GetText();
}

void TDataItem::BeginUpdate() {
    // Changing is called before the increment, while CanNotify can still be true; EndUpdate
    // decrements before calling Changed for the same reason.
    if (updateCount_ == 0) {
        Changing(-1);
    }
    ++updateCount_;
}

void TDataItem::EndUpdate() {
    --updateCount_;
    if (updateCount_ == 0) {
        Changed(-1);
    }
}

int TDataItem::GetIndex() const {
    return owner_ != nullptr ? owner_->IndexOfItem(*this) : -1;
}

void TDataItem::BeginChange() {
    if (changeCount_ == 0) {
        Changing(-1);
    }
    ++changeCount_;
}

// OnEdited fires only when the outermost change bracket closes; update brackets never fire it.
void TDataItem::EndChange() {
    --changeCount_;
    if (changeCount_ == 0) {
        Changed(-1);
        if (OnEdited) {
            OnEdited(*this);
        }
    }
}

void TDataItem::Assign(const TDataItem* source) {
    if (source == nullptr) {
        return;
    }
    InChangeBracket([&] { AssignData(source); });
}

// Any open bracket, a construction still in progress, or an owner that forbids notifying
// suppresses handlers and the resort check.
bool TDataItem::CanNotify() const {
    return changeCount_ == 0 && updateCount_ == 0 && ready_ &&
           (owner_ == nullptr || owner_->AllowsNotify());
}

// The lambdas capture this, so the list must not outlive the item.
std::unique_ptr<StringList> TDataItem::CreateStringList() {
    auto list = std::make_unique<StringList>();
    list->OnChanging = [this] { Changing(-1); };
    list->OnChange = [this] { Changed(-1); };
    return list;
}

}  // namespace kbs
