#pragma once
// The data item: base of every model object, with a fixed construction sequence, change
// notification with a change kind, update and change brackets, and a text form.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "base/StringList.h"

namespace kbs {

class TDataItem;

// The list side of the item/owner contract. No such list exists in the programs; a user of
// the model that keeps items in an ordered list implements this.
class TDataOwner {
  public:
    virtual ~TDataOwner() = default;

    virtual int IndexOfItem(const TDataItem& item) const = 0;
    virtual void MoveItem(int fromIndex, int toIndex) = 0;
    // The count the item sees (a second list's count where the owner has one).
    virtual int ItemCount() const = 0;
    // Both bracket counters zero and the owner ready.
    virtual bool AllowsNotify() const = 0;
    virtual void SetNeedsResort(bool value) = 0;
    // Must attach / detach the item with SetItemOwner and keep the item list.
    virtual void AddItem(TDataItem& item) = 0;
    virtual void RemoveItem(TDataItem& item) = 0;
    virtual void ItemChanging(TDataItem& item) = 0;
    virtual void ItemChanged(TDataItem& item) = 0;
    // The use-count ordering switch that a style's sort value looks at.
    virtual bool UseCountOrdering() const { return false; }

  protected:
    static void SetItemOwner(TDataItem& item, TDataOwner* owner);
};

class TDataItem {
  public:
    using TChangeEvent = std::function<void(TDataItem& sender, std::int32_t kind)>;
    using TNotifyEvent = std::function<void(TDataItem& sender)>;

    // Runs the destruction sequence before the members go.
    struct Deleter {
        void operator()(TDataItem* item) const;
    };
    template <class T>
    using Ptr = std::unique_ptr<T, Deleter>;

    // The virtual constructor: Initialize, SetDefaults, SetOwner, AfterInitialize, serial
    // number, Ready; the overrides of T run at every step.
    template <class T>
    static Ptr<T> Create(TDataOwner* owner = nullptr) {
        Ptr<T> item(new T());
        item->Construct(owner);
        return item;
    }

    TDataItem(const TDataItem&) = delete;
    TDataItem& operator=(const TDataItem&) = delete;

    TChangeEvent OnChanging;
    TChangeEvent OnChange;
    TNotifyEvent OnEdited;
    std::uint8_t UserFlag = 0;

    TDataOwner* Owner() const { return owner_; }
    std::int32_t SerialNo() const { return serialNo_; }
    bool Ready() const { return ready_; }
    std::int32_t UpdateCount() const { return updateCount_; }
    std::int32_t ChangeCount() const { return changeCount_; }

    // Virtual operations, in slot order.
    virtual void SetIndex(int newIndex);
    virtual bool Matches(const std::string& subText);
    virtual bool IsIndex(int index);
    virtual long double GetSortValue();
    virtual std::string GetSortKey();
    virtual std::string GetName();
    virtual std::string GetText();
    virtual std::string GetDisplayText();

  protected:
    TDataItem() = default;
    virtual ~TDataItem() = default;

    virtual void Initialize() {}
    virtual void AfterInitialize() {}
    virtual void Finalize() {}

  public:
    virtual void AssignData(const TDataItem* source);
    virtual void ParseText(const std::string& text);
    virtual void Changing(std::int32_t kind);
    virtual void Changed(std::int32_t kind);
    virtual void SetText(const std::string& text);
    virtual void SetDisplayText(const std::string& text);
    virtual void SetOwner(TDataOwner* newOwner);
    virtual bool Equals(TDataItem* other);
    virtual void SetDefaults() {}
    virtual void BeginUpdate();
    virtual void EndUpdate();

    int GetIndex() const;
    void BeginChange();
    void EndChange();
    void Assign(const TDataItem* source);
    bool CanNotify() const;
    // A list whose edits notify as Changing(-1) / Changed(-1) of this item.
    std::unique_ptr<StringList> CreateStringList();

    // Runs `body` inside an update (or change) bracket that closes also when it throws.
    template <class Body>
    auto InUpdateBracket(Body body) {
        return Bracketed(&TDataItem::BeginUpdate, &TDataItem::EndUpdate, body);
    }
    template <class Body>
    auto InChangeBracket(Body body) {
        return Bracketed(&TDataItem::BeginChange, &TDataItem::EndChange, body);
    }

  protected:
    // Subclasses clear it for a moment to silence notifications.
    void SetReady(bool value) { ready_ = value; }

  private:
    friend class TDataOwner;

    template <class Body>
    auto Bracketed(void (TDataItem::*open)(), void (TDataItem::*close)(), Body& body) {
        (this->*open)();
        try {
            if constexpr (std::is_void_v<decltype(body())>) {
                body();
                (this->*close)();
            } else {
                auto result = body();
                (this->*close)();
                return result;
            }
        } catch (...) {
            (this->*close)();
            throw;
        }
    }

    void Construct(TDataOwner* owner);
    void Destroy();

    TDataOwner* owner_ = nullptr;
    std::int32_t serialNo_ = 0;
    long double savedSortValue_ = 0;
    std::string savedSortKey_;
    std::int32_t updateCount_ = 0;
    std::int32_t changeCount_ = 0;
    bool ready_ = false;
};

template <class T>
using TDataPtr = TDataItem::Ptr<T>;

}  // namespace kbs
