// Texts that naive text handling gets wrong, pasted into boxes and read back as assistive
// technology reads them.
#include "hostile_texts.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace forms::testing {

namespace {

// `unit` repeated whole to at least `length` code units.
QString repeated(const QString& unit, qsizetype length) {
    // One repeat more than the whole division gives, so the text is always longer than `length`,
    // by one unit at most: "Mario" for 12 gives 12 / 5 + 1 = 3 repeats, 15 code units. `unit` must
    // not be empty, as its size is the divisor.
    return unit.repeated(length / unit.size() + 1);
}

}  // namespace

void addHostileTextRows(qsizetype length) {
    // The column has to exist before the first row is added.
    QTest::addColumn<QString>("text");
    QTest::newRow("no spaces") << repeated(u"Mario"_qs, length);
    QTest::newRow("spaces") << repeated(u"Mario Rossi "_qs, length);
    // The accents are combining marks after their letters, so i and U+0308 are two code units but
    // one visible character.
    QTest::newRow("mixed scripts, combining marks") << repeated(
        u"Nai\u0308ve Cafe\u0301 \u0391\u03b8\u03ae\u03bd\u03b1 "
        u"\u041c\u043e\u0441\u043a\u0432\u0430 "
        u"\u0e20\u0e32\u0e29\u0e32\u0e44\u0e17\u0e22\u65e5\u672c\u8a9e\ud55c\uad6d\uc5b4 "_qs,
        length);
    QTest::newRow("right to left") << repeated(
        u"\u05e9\u05dc\u05d5\u05dd \u0645\u0631\u062d\u0628\u0627 abc \u0661\u0662\u0663 "_qs,
        length);
    QTest::newRow("emoji sequences") << repeated(
        u"\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F1EE\U0001F1F9"
        u"\U0001F44D\U0001F3FD1\uFE0F\u20E3"_qs,
        length);
    // Seven characters of two code units each: a `length` of 20 gives 2 repeats, 28 units.
    QTest::newRow("outside the basic plane") << repeated(
        u"\U0001D510\U0001D51E\U0001D52F\U0001D526\U0001D52C\U00010348\U0002070E"_qs, length);
}

QString accessibleText(QWidget* box) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
    // A box without a text interface reads as empty, just like an empty box.
    QAccessibleTextInterface* text = face ? face->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()) : QString();
}

}  // namespace forms::testing
