#pragma once
// An ordered list of CP932 strings that reports its changes: the list type that the style
// model keeps its list settings in.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kbs {

class StringList {
  public:
    using Event = std::function<void()>;

    // Called before and after every change, once per outermost BeginUpdate/EndUpdate.
    Event OnChanging;
    Event OnChange;

    std::size_t Count() const { return items_.size(); }
    const std::string& operator[](std::size_t index) const { return items_.at(index); }
    const std::vector<std::string>& Items() const { return items_; }

    void Add(std::string item);
    void Insert(std::size_t index, std::string item);
    void Put(std::size_t index, std::string item);
    void Delete(std::size_t index);
    void Clear();
    void Assign(const StringList& source);
    void SetItems(std::vector<std::string> items);

    // Index of the first item equal to `item` with ASCII letter case ignored, or -1.
    int IndexOf(std::string_view item) const;

    std::string CommaText() const;
    void SetCommaText(std::string_view text);

    // Items each followed by CR LF; reading splits at CR LF, CR or LF.
    std::string Text() const;
    void SetText(std::string_view text);

    void BeginUpdate();
    void EndUpdate();

    bool operator==(const StringList& other) const { return items_ == other.items_; }

  private:
    class Edit;

    void Changing();
    void Changed();

    std::vector<std::string> items_;
    int updateCount_ = 0;
};

}  // namespace kbs
