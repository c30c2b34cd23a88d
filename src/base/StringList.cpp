/*
 * Keeps the items in a vector and brackets every change with an Edit, so OnChanging fires before
 * it and OnChange after it. BeginUpdate and EndUpdate nest through updateCount_, and the events
 * fire only at the outermost level. Comma text and line text are split into a new vector that is
 * handed to SetItems.
 */
#include "base/StringList.h"

#include "base/CommaText.h"
#include "base/Cp932.h"

namespace kbs {

// Brackets one change: Changing before it, Changed after it, also when it throws.
class StringList::Edit {
  public:
    explicit Edit(StringList& list) : list_(list) { list_.BeginUpdate(); }
    ~Edit() { list_.EndUpdate(); }
    Edit(const Edit&) = delete;
    Edit& operator=(const Edit&) = delete;

  private:
    StringList& list_;
};

void StringList::Changing() {
    if (updateCount_ == 0 && OnChanging) {
        OnChanging();
    }
}

void StringList::Changed() {
    if (updateCount_ == 0 && OnChange) {
        OnChange();
    }
}

void StringList::BeginUpdate() {
    if (updateCount_ == 0) {
        // Changing fires only while updateCount_ is zero, so it must run before the count is
        // raised.
        Changing();
    }
    ++updateCount_;
}

void StringList::EndUpdate() {
    // For the same reason, the count is lowered before Changed, which fires only at zero.
    --updateCount_;
    if (updateCount_ == 0) {
        Changed();
    }
}

void StringList::Add(std::string item) {
    Edit edit(*this);
    items_.push_back(std::move(item));
}

void StringList::Insert(std::size_t index, std::string item) {
    Edit edit(*this);
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
}

void StringList::Put(std::size_t index, std::string item) {
    Edit edit(*this);
    // at throws std::out_of_range for a bad index. The Edit still ends the update, so OnChanging
    // and OnChange both fire.
    items_.at(index) = std::move(item);
}

void StringList::Delete(std::size_t index) {
    Edit edit(*this);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

void StringList::Clear() {
    // An empty list is left alone, so clearing it fires no events.
    if (items_.empty()) {
        return;
    }
    Edit edit(*this);
    items_.clear();
}

void StringList::Assign(const StringList& source) {
    // Assigning a list to itself does nothing and fires no events.
    if (&source != this) {
        SetItems(source.items_);
    }
}

void StringList::SetItems(std::vector<std::string> items) {
    Edit edit(*this);
    items_ = std::move(items);
}

int StringList::IndexOf(std::string_view item) const {
    const std::string wanted = AnsiUpperAscii(item);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (AnsiUpperAscii(items_[i]) == wanted) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string StringList::CommaText() const {
    return JoinCommaText(items_);
}

void StringList::SetCommaText(std::string_view text) {
    SetItems(SplitCommaText(text));
}

std::string StringList::Text() const {
    std::string text;
    for (const std::string& item : items_) {
        text += item;
        text += "\r\n";
    }
    return text;
}

void StringList::SetText(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", i);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(i));
            break;
        }
        lines.emplace_back(text.substr(i, end - i));
        // A CR LF pair is one break, while a lone CR or LF each end a line: "a\r\rb" gives a, an
        // empty line, then b. A final break adds no empty item.
        i = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    SetItems(std::move(lines));
}

}  // namespace kbs
