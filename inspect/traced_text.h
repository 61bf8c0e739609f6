// A value the trace keeps, sharing with the value it was kept after every character the two
// have in common at their front and at their end: a step that changes a long text anywhere
// (the greeting grown at its front, a letter typed into its middle, its end cut) costs the trace
// what it changed plus a constant, not a copy of the whole text.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class TracedText {
  public:
    TracedText() = default;  // the empty text
    explicit TracedText(std::u16string_view text);

    std::size_t size() const;
    // Whether this is `text`.
    bool is(std::u16string_view text) const;
    // Whether this and `other` are the same text: told at once where one was kept after the
    // other unchanged, or where both are short; a long text kept apart counts as another.
    bool sameAs(const TracedText& other) const;
    // Calls `piece` with the first `length` characters (all of them at most), in order, in one
    // or more pieces.
    void read(std::size_t length, const std::function<void(std::u16string_view)>& piece) const;

    // `text` kept after this one: this one again when they are the same; otherwise what this one
    // has in common with `text` at its front and at its end shared, and only the rest of `text`
    // written anew.
    TracedText keep(std::u16string_view text) const;

    // The bytes all traced texts hold at the moment, their characters and their bookkeeping.
    static std::size_t heldBytes();

    // The characters are kept in pieces of at most this many: a piece that is only partly
    // shared holds at most this many characters no text uses.
    static constexpr std::size_t pieceLength = 1024;

    struct Node;

  private:
    explicit TracedText(std::shared_ptr<const Node> root) : root_(std::move(root)) {}

    std::shared_ptr<const Node> root_;  // a balanced tree of pieces, in the text's order
};
