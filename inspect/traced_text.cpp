// A traced text as a persistent balanced tree (a treap) of pieces of shared character buffers: a
// text kept after another is the other's tree split where they differ, the new characters put
// in between, and every node off the changed path shared.
#include "traced_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <utility>

namespace {

std::size_t held = 0;  // bytes of all buffers and nodes alive

// Characters written once and never changed, shared by every piece cut from them.
struct Chars {
    explicit Chars(std::u16string_view t) : text(t) { held += bytes(); }
    ~Chars() { held -= bytes(); }
    Chars(const Chars&) = delete;
    Chars& operator=(const Chars&) = delete;
    std::size_t bytes() const { return sizeof(Chars) + text.capacity() * sizeof(char16_t); }

    const std::u16string text;
};

// Whether `a` and `b` are the same text, compared as bytes: the standard comparison of char16_t
// goes character by character, several times slower on a long greeting.
bool same(std::u16string_view a, std::u16string_view b) {
    // An empty text may have no characters to point at, which memcmp must not be given.
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0);
}

std::uint32_t randomPriority() {
    static std::minstd_rand generator;
    return static_cast<std::uint32_t>(generator());
}

}  // namespace

struct TracedText::Node {
    using Tree = std::shared_ptr<const Node>;

    Node(Tree l, Tree r, std::shared_ptr<const Chars> c, std::size_t off, std::size_t len,
         std::uint32_t prio)
        : left(std::move(l)),
          right(std::move(r)),
          chars(std::move(c)),
          offset(off),
          length(len),
          size((left ? left->size : 0) + length + (right ? right->size : 0)),
          priority(prio) {
        held += cost();
    }
    ~Node() { held -= cost(); }
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::u16string_view piece() const {
        return std::u16string_view(chars->text).substr(offset, length);
    }
    // The same piece between other children.
    Tree with(Tree l, Tree r) const {
        return std::make_shared<const Node>(std::move(l), std::move(r), chars, offset, length,
                                            priority);
    }

    // A node and the shared pointer's count, allocated together.
    static constexpr std::size_t cost() { return sizeof(Node) + 2 * sizeof(void*); }

    const Tree left, right;
    const std::shared_ptr<const Chars> chars;
    const std::size_t offset, length;  // this node's piece of `chars`
    const std::size_t size;            // the characters of the whole subtree
    const std::uint32_t priority;      // no child's is higher, which keeps the tree balanced
};

namespace {

using Node = TracedText::Node;
using Tree = Node::Tree;

std::size_t sizeOf(const Tree& t) { return t ? t->size : 0; }

// The first `at` characters of `t` and the rest; only the nodes on the path to the cut are new.
std::pair<Tree, Tree> split(const Tree& t, std::size_t at) {
    if (!t || at == 0) return {nullptr, t};
    if (at >= t->size) return {t, nullptr};
    const std::size_t pieceStart = sizeOf(t->left), pieceEnd = pieceStart + t->length;
    if (at <= pieceStart) {
        auto [front, back] = split(t->left, at);
        return {std::move(front), t->with(std::move(back), t->right)};
    }
    if (at >= pieceEnd) {
        auto [front, back] = split(t->right, at - pieceEnd);
        return {t->with(t->left, std::move(front)), std::move(back)};
    }
    // The cut falls inside this node's piece: both halves keep its characters.
    const std::size_t k = at - pieceStart;
    return {std::make_shared<const Node>(t->left, nullptr, t->chars, t->offset, k, t->priority),
            std::make_shared<const Node>(nullptr, t->right, t->chars, t->offset + k, t->length - k,
                                         t->priority)};
}

// `a` followed by `b`.
Tree merge(const Tree& a, const Tree& b) {
    if (!a) return b;
    if (!b) return a;
    if (a->priority >= b->priority) return a->with(a->left, merge(a->right, b));
    return b->with(merge(a, b->left), b->right);
}

// `text` in new buffers of at most a piece each.
Tree build(std::u16string_view text) {
    Tree tree;
    for (std::size_t at = 0; at < text.size(); at += TracedText::pieceLength) {
        const std::u16string_view part = text.substr(at, TracedText::pieceLength);
        tree = merge(tree, std::make_shared<const Node>(nullptr, nullptr,
                                                        std::make_shared<const Chars>(part), 0,
                                                        part.size(), randomPriority()));
    }
    return tree;
}

// Calls `f` with the pieces of the first `remaining` characters, in order, while it returns true;
// false when `f` stopped it.
template <class F>
bool forward(const Node* n, std::size_t& remaining, F& f) {
    if (!n || remaining == 0) return true;
    if (!forward(n->left.get(), remaining, f)) return false;
    if (remaining == 0) return true;
    const std::u16string_view piece = n->piece().substr(0, remaining);
    remaining -= piece.size();
    return f(piece) && forward(n->right.get(), remaining, f);
}

// The same from the end: the pieces of the last `remaining` characters, the last first.
template <class F>
bool backward(const Node* n, std::size_t& remaining, F& f) {
    if (!n || remaining == 0) return true;
    if (!backward(n->right.get(), remaining, f)) return false;
    if (remaining == 0) return true;
    std::u16string_view piece = n->piece();
    piece = piece.substr(piece.size() - std::min(piece.size(), remaining));
    remaining -= piece.size();
    return f(piece) && backward(n->left.get(), remaining, f);
}

// How many characters `t` and `text` have in common at their front, up to `limit`.
std::size_t commonFront(const Tree& t, std::u16string_view text, std::size_t limit) {
    std::size_t common = 0;
    auto match = [&](std::u16string_view piece) {
        const std::u16string_view other = text.substr(common, piece.size());
        if (same(piece, other)) {
            common += piece.size();
            return true;
        }
        common += static_cast<std::size_t>(
            std::mismatch(piece.begin(), piece.end(), other.begin()).first - piece.begin());
        return false;
    };
    forward(t.get(), limit, match);
    return common;
}

// How many characters `t` and `text` have in common at their end, up to `limit`.
std::size_t commonEnd(const Tree& t, std::u16string_view text, std::size_t limit) {
    std::size_t common = 0;
    auto match = [&](std::u16string_view piece) {
        const std::u16string_view other =
            text.substr(text.size() - common - piece.size(), piece.size());
        if (same(piece, other)) {
            common += piece.size();
            return true;
        }
        common += static_cast<std::size_t>(
            std::mismatch(piece.rbegin(), piece.rend(), other.rbegin()).first - piece.rbegin());
        return false;
    };
    backward(t.get(), limit, match);
    return common;
}

// The length of the last piece of `t` (of its first, `last` false).
std::size_t endPieceLength(const Tree& t, bool last) {
    const Node* n = t.get();
    while (n && (last ? n->right : n->left)) n = (last ? n->right : n->left).get();
    return n ? n->length : 0;
}

}  // namespace

TracedText::TracedText(std::u16string_view text) : root_(build(text)) {}

std::size_t TracedText::size() const { return sizeOf(root_); }

bool TracedText::is(std::u16string_view text) const {
    return size() == text.size() && commonFront(root_, text, text.size()) == text.size();
}

bool TracedText::sameAs(const TracedText& other) const {
    if (root_ == other.root_) return true;
    // The longest text compared by its characters.
    constexpr std::size_t shortText = 64;
    if (size() != other.size() || size() > shortText) return false;
    char16_t characters[shortText];
    std::size_t at = 0;
    read(shortText, [&](std::u16string_view p) {
        std::copy(p.begin(), p.end(), characters + at);
        at += p.size();
    });
    return other.is(std::u16string_view(characters, at));
}

void TracedText::read(std::size_t length,
                      const std::function<void(std::u16string_view)>& piece) const {
    auto each = [&](std::u16string_view p) {
        piece(p);
        return true;
    };
    forward(root_.get(), length, each);
}

TracedText TracedText::keep(std::u16string_view text) const {
    const std::size_t oldSize = size(), limit = std::min(oldSize, text.size());
    const std::size_t front = commonFront(root_, text, limit);
    if (front == oldSize && front == text.size()) return *this;
    const std::size_t end = commonEnd(root_, text, limit - front);
    if (front + end == 0) return TracedText(text);
    auto [kept, rest] = split(root_, front);
    Tree tail = split(rest, oldSize - front - end).second;
    // The short pieces beside the new characters are written again with them, so that a text
    // changed in small steps (the greeting's front at every press) stays in few pieces.
    std::u16string written;
    const std::size_t before = endPieceLength(kept, true);
    if (before > 0 && before < pieceLength / 2) {
        auto [shorter, last] = split(kept, kept->size - before);
        TracedText(last).read(before, [&](std::u16string_view p) { written += p; });
        kept = std::move(shorter);
    }
    written += text.substr(front, text.size() - front - end);
    const std::size_t after = endPieceLength(tail, false);
    if (after > 0 && after < pieceLength / 2) {
        auto [first, longer] = split(tail, after);
        TracedText(first).read(after, [&](std::u16string_view p) { written += p; });
        tail = std::move(longer);
    }
    return TracedText(merge(merge(kept, build(written)), tail));
}

std::size_t TracedText::heldBytes() { return held; }
