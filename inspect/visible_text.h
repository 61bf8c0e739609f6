// How much of a line of text shows in a width: its characters' advances summed, those of the
// Latin-1 characters kept in a table for the font, so that a long line is not measured through
// the font engine a character at a time at every paint.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <array>
#include <optional>

class VisibleText {
  public:
    // The length of the front of `text` that shows in `width` pixels of `font`, with a few
    // characters to spare: what lies beyond is cut off at the line's end. Its whole length where
    // it has letters beyond Latin-1, whose widths depend on their neighbours.
    qsizetype length(const QString& text, const QFont& font, int width);
    // `font`'s key, kept while the font is the same.
    const QString& fontKey(const QFont& font);

  private:
    void use(const QFont& font);

    std::optional<QFont> font_;
    std::optional<QFontMetrics> metrics_;
    QString key_;
    std::array<int, 256> advances_{};  // -1: not measured yet
};
