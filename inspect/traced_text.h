// A value the trace keeps, shared by the entries that saw it. A text that grows at its front, as
// a greeting does at every press, shares one buffer with the texts it grew from: a press costs
// the trace the greeting's new front, not a copy of the whole greeting.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class TracedText {
  public:
    TracedText() = default;  // the empty text
    explicit TracedText(std::u16string_view text);

    std::u16string_view view() const { return view_; }
    // Whether this is `text`.
    bool is(std::u16string_view text) const;

    // `text` kept after this one: this one again when they are the same; `text` written in
    // front of this one, in its buffer, when `text` ends with it and that room is still free; a
    // buffer of its own otherwise.
    TracedText keep(std::u16string_view text) const;

  private:
    // Characters filled from the end towards the front; every text in it ends at its end, and
    // what is written stays as it is.
    struct Buffer {
        std::u16string chars;
        std::size_t front = 0;  // where the longest text in it starts; the room before it is free
    };
    // `text` at the end of a new buffer, after `room` characters free for its front to grow into.
    static std::shared_ptr<Buffer> bufferEndingWith(std::u16string_view text, std::size_t room);
    TracedText(std::shared_ptr<Buffer> buffer, std::size_t start);

    std::shared_ptr<Buffer> buffer_;
    std::u16string_view view_;
};
