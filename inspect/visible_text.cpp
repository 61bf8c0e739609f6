// How much of a line of text shows in a width (visible_text.h).
#include "visible_text.h"

#include <algorithm>

void VisibleText::use(const QFont& font) {
    if (font_ && *font_ == font) return;
    font_ = font;
    metrics_.emplace(font);
    key_ = font.key();
    advances_.fill(-1);
}

qsizetype VisibleText::length(const QString& text, const QFont& font, int width) {
    use(font);
    int advance = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        int a = 0;
        if (c < advances_.size()) {
            a = advances_[c];
            if (a < 0) a = advances_[c] = metrics_->horizontalAdvance(text[i]);
        } else if (c >= 0x2000 && c < 0x2C00) {
            // Punctuation, arrows and symbols stand on their own, as Latin-1 does.
            a = metrics_->horizontalAdvance(text[i]);
        } else {
            // Letters of other scripts may join, combine or run from right to left, so the
            // front's width is not the sum of its characters': the whole line is kept.
            return text.size();
        }
        advance += a;
        if (advance > width) return std::min(text.size(), i + 4);
    }
    return text.size();
}

const QString& VisibleText::fontKey(const QFont& font) {
    use(font);
    return key_;
}
