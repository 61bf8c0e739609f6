// A traced text in a buffer shared with the texts it grew from.
#include "traced_text.h"

#include <algorithm>
#include <cstring>

namespace {

// Whether `a` and `b` are the same text, compared as bytes: the standard comparison of char16_t
// goes character by character, several times slower on a long greeting.
bool same(std::u16string_view a, std::u16string_view b) {
    // An empty text may have no characters to point at, which memcmp must not be given.
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0);
}

}  // namespace

TracedText::TracedText(std::u16string_view text) : TracedText(bufferEndingWith(text, 0), 0) {}

TracedText::TracedText(std::shared_ptr<Buffer> buffer, std::size_t start)
    : buffer_(std::move(buffer)), view_(std::u16string_view(buffer_->chars).substr(start)) {}

std::shared_ptr<TracedText::Buffer> TracedText::bufferEndingWith(std::u16string_view text,
                                                                 std::size_t room) {
    auto buffer = std::make_shared<Buffer>();
    buffer->chars.reserve(room + text.size());
    buffer->chars.assign(room, u'\0');
    buffer->chars += text;
    buffer->front = room;
    return buffer;
}

bool TracedText::is(std::u16string_view text) const { return same(view_, text); }

TracedText TracedText::keep(std::u16string_view text) const {
    if (is(text)) return *this;
    const bool grew = !view_.empty() && text.size() > view_.size() &&
                      same(text.substr(text.size() - view_.size()), view_);
    if (!grew) return TracedText(text);
    const std::size_t grown = text.size() - view_.size();
    if (view_.data() == buffer_->chars.data() + buffer_->front && grown <= buffer_->front) {
        buffer_->front -= grown;
        std::copy_n(text.begin(), grown, buffer_->chars.begin() + buffer_->front);
        return TracedText(buffer_, buffer_->front);
    }
    // Room in front for as much text again: a text that keeps growing is copied each time it
    // has doubled, not at every step.
    return TracedText(bufferEndingWith(text, text.size()), text.size());
}
