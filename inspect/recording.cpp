// A recording's file: its lines written and read back, with a newer or a broken file refused
// whole.
#include "recording.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringView>

namespace {

// Stands at the head of the first line, before a blank and the format number. fromText looks for
// it before anything else, so that a file of another kind is told apart from a damaged recording.
const QString magic = QStringLiteral("saluti-inspect recording");

// A text on one line of the file: its backslashes and line breaks written as escapes.
QString escaped(const QString& s) {
    // unescaped undoes this character by character, so an escape added here needs its case there
    // too, or files holding it are refused as damaged.
    QString out;
    out.reserve(s.size());
    for (const QChar c : s) {
        // The backslash has to be doubled as well: otherwise a typed backslash followed by the
        // letter n would come back as a line break.
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else if (c == QLatin1Char('\t'))
            out += QStringLiteral("\\t");
        else
            out += c;
    }
    return out;
}

// The text an escaped line holds; false for an escape that is none of those written.
bool unescaped(QStringView s, QString& out) {
    out.clear();
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != QLatin1Char('\\')) {
            out += s[i];
            continue;
        }
        // Steps on to the letter after the backslash. A backslash that ends the text has none, and
        // reading on would go past the end.
        if (++i == s.size()) return false;
        switch (s[i].unicode()) {
            case '\\':
                out += QLatin1Char('\\');
                break;
            case 'n':
                out += QLatin1Char('\n');
                break;
            case 'r':
                out += QLatin1Char('\r');
                break;
            case 't':
                out += QLatin1Char('\t');
                break;
            default:
                return false;
        }
    }
    return true;
}

// These words belong to the file format and are not translated. parseInput compares with the same
// ones, so a word changed here alone would make new files unreadable.
const char* kindWord(InputStep::Kind kind) {
    switch (kind) {
        case InputStep::Kind::Click:
            return "click";
        case InputStep::Kind::Type:
            return "type";
        case InputStep::Kind::Key:
            return "key";
        case InputStep::Kind::AccessKey:
            return "accesskey";
        case InputStep::Kind::Choose:
            return "choose";
        default:
            return "menu";
    }
}

QString inputLine(const InputStep& s) {
    // Milliseconds are written as seconds with three decimals, so none are lost: 1250 becomes
    // "1.250", which parseInput multiplies back to 1250.
    QString line = QString::number(double(s.time) / 1000, 'f', 3) + QLatin1Char(' ') +
                   QLatin1String(kindWord(s.kind)) + QLatin1Char(' ') + s.form;
    // parseInput splits the line at its blanks, so the form and control names must hold none. Free
    // text comes last, where it may have blanks of its own, and is escaped so that it stays on the
    // line.
    switch (s.kind) {
        case InputStep::Kind::Click:
            return line + QStringLiteral(" %1 %2 %3").arg(s.control).arg(s.x).arg(s.y);
        case InputStep::Kind::AccessKey:
            return line + QLatin1Char(' ') + s.text;
        case InputStep::Kind::Menu:
            return line + QLatin1Char(' ') + s.control;
        default:
            return line + QLatin1Char(' ') + s.control + QLatin1Char(' ') + escaped(s.text);
    }
}

QString answerLine(const DialogAnswer& a) {
    const QString kind =
        a.kind == DialogAnswer::Kind::Colour ? QStringLiteral("colour") : QStringLiteral("font");
    // A cancelled dialog has no choice to keep; parseAnswer accepts nothing after this word.
    if (!a.ok) return kind + QStringLiteral(" cancel");
    if (a.kind == DialogAnswer::Kind::Colour) return kind + QStringLiteral(" ok ") + a.colour;
    QStringList styles;
    if (a.bold) styles << QStringLiteral("bold");
    if (a.italic) styles << QStringLiteral("italic");
    if (a.underline) styles << QStringLiteral("underline");
    if (a.strikeout) styles << QStringLiteral("strikeout");
    // Gives for example "font ok 9.75 bold,italic Sans Serif". The "-" holds the place of the
    // styles when there are none, so that the family always starts at the fifth word. All three
    // values go in with one arg call, so a "%1" inside a family name is not taken for a place to
    // fill.
    return kind + QStringLiteral(" ok %1 %2 %3")
                      .arg(QString::number(a.points, 'g', 6),
                           styles.isEmpty() ? QStringLiteral("-") : styles.join(QLatin1Char(',')),
                           escaped(a.family));
}

// Reads the lines of a recording one at a time, remembering where it is for the line that
// says what is wrong.
class Reader {
  public:
    // split returns at least one element even for an empty text, so there is always one to take
    // off: "a\nb\n" leaves the lines a and b, while "a\nb" leaves only a.
    explicit Reader(const QString& text) : lines_(text.split(QLatin1Char('\n'))) {
        // Every line ends with a line break: what follows the last one is a line cut short,
        // read as missing.
        lines_.pop_back();
    }
    bool next(QString& line) {
        if (at_ >= lines_.size()) {
            // With five whole lines, a sixth read sets this to 6, so that line() names the line
            // that should have been there.
            at_ = lines_.size() + 1;  // the line that is missing or cut short
            return false;
        }
        // at_ is an index before the step and, after it, the number counted from 1 of the line
        // just returned, which is what line() reports when that line turns out to be wrong.
        line = lines_[at_++];
        // Lets a file with Windows line ends be read. A carriage return inside an escaped text is
        // not touched, as it is written as a backslash and an r.
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        return true;
    }
    // "name COUNT": the count, or -1.
    qsizetype counted(const char* name) {
        QString line;
        if (!next(line)) return -1;
        // The blank is part of the prefix, so a longer word that merely begins with the name does
        // not match.
        const QString prefix = QLatin1String(name) + QLatin1Char(' ');
        if (!line.startsWith(prefix)) return -1;
        bool ok = false;
        const qsizetype n = line.mid(prefix.size()).toLongLong(&ok);
        // Zero is a valid count, for a section without lines; a missing line, another heading, a
        // bad number and a negative one all come back as -1.
        return ok && n >= 0 ? n : -1;
    }
    qsizetype line() const { return at_; }
    bool atEnd() const { return at_ >= lines_.size(); }

  private:
    QStringList lines_;
    qsizetype at_ = 0;
};

bool parseInput(const QString& line, InputStep& s) {
    // Blanks in a row give empty words rather than being merged, which the sum of word lengths
    // further down relies on.
    const QStringList words = line.split(QLatin1Char(' '));
    // Every kind has at least a time, a kind, a form and a control or letter, so words[3] can be
    // read from here on.
    if (words.size() < 4) return false;
    bool ok = false;
    // Rounded, not cut off: a decimal fraction is seldom exact in binary, and a product just below
    // 1250 would otherwise become 1249.
    s.time = qRound64(words[0].toDouble(&ok) * 1000);
    if (!ok || s.time < 0) return false;
    const QString kind = words[1];
    s.form = words[2];
    if (kind == QLatin1String("click")) {
        s.kind = InputStep::Kind::Click;
        bool okX = false, okY = false;
        // A click is exactly six words, as in "1.250 click Form1 Button1 10 5".
        if (words.size() != 6) return false;
        s.control = words[3];
        s.x = words[4].toInt(&okX);
        s.y = words[5].toInt(&okY);
        return okX && okY;
    }
    if (kind == QLatin1String("accesskey") || kind == QLatin1String("menu")) {
        if (words.size() != 4) return false;
        s.kind = kind == QLatin1String("menu") ? InputStep::Kind::Menu : InputStep::Kind::AccessKey;
        (s.kind == InputStep::Kind::Menu ? s.control : s.text) = words[3];
        // An access key is a single character; a menu entry's name may have any length.
        return s.kind == InputStep::Kind::Menu || s.text.size() == 1;
    }
    if (kind == QLatin1String("type"))
        s.kind = InputStep::Kind::Type;
    else if (kind == QLatin1String("key"))
        s.kind = InputStep::Kind::Key;
    else if (kind == QLatin1String("choose"))
        s.kind = InputStep::Kind::Choose;
    else
        return false;
    s.control = words[3];
    // The text is the rest of the line, blanks and all.
    const qsizetype start =
        words[0].size() + words[1].size() + words[2].size() + words[3].size() + 4;
    // On a line of only four words the start lies one past the end; the limit brings it back, the
    // text comes out empty and the step is refused.
    return unescaped(QStringView(line).mid(std::min(start, line.size())), s.text) &&
           !s.text.isEmpty();
}

// Flags are only ever set to true here and never reset, so the caller has to pass a fresh answer,
// as the loop in fromText does for each line.
bool parseAnswer(const QString& line, DialogAnswer& a) {
    const QStringList words = line.split(QLatin1Char(' '));
    if (words.size() < 2) return false;
    if (words[0] == QLatin1String("colour"))
        a.kind = DialogAnswer::Kind::Colour;
    else if (words[0] == QLatin1String("font"))
        a.kind = DialogAnswer::Kind::Font;
    else
        return false;
    if (words[1] == QLatin1String("cancel")) return words.size() == 2;
    if (words[1] != QLatin1String("ok")) return false;
    a.ok = true;
    if (a.kind == DialogAnswer::Kind::Colour) {
        // value gives an empty string where the word is missing, so the checks on the next line
        // can follow without a test of the count first.
        a.colour = words.value(2);
        return words.size() == 3 && a.colour.size() == 7 && a.colour.startsWith(QLatin1Char('#'));
    }
    // A family name with blanks makes more than five words, so this is a lower limit, not an exact
    // count.
    if (words.size() < 5) return false;
    bool ok = false;
    a.points = words[2].toDouble(&ok);
    if (!ok || a.points <= 0) return false;
    if (words[3] != QLatin1String("-")) {
        // An unknown style refuses the whole line instead of being dropped, and so does an empty
        // one, as in "bold,,italic".
        for (const QString& style : words[3].split(QLatin1Char(','))) {
            if (style == QLatin1String("bold"))
                a.bold = true;
            else if (style == QLatin1String("italic"))
                a.italic = true;
            else if (style == QLatin1String("underline"))
                a.underline = true;
            else if (style == QLatin1String("strikeout"))
                a.strikeout = true;
            else
                return false;
        }
    }
    // Counted as in parseInput, so that the family is taken from the line itself with its blanks
    // as they were.
    const qsizetype start =
        words[0].size() + words[1].size() + words[2].size() + words[3].size() + 4;
    return unescaped(QStringView(line).mid(std::min(start, line.size())), a.family);
}

}  // namespace

QString toText(const Recording& r) {
    // The order of the sections is fixed, and each but the program's starts with its count. The
    // reader thus knows how many lines to take, and a trace line that reads "end" is not mistaken
    // for the closing one.
    QString out = magic + QLatin1Char(' ') + QString::number(Recording::format) +
                  QStringLiteral("\nprogram ") + r.program + QLatin1Char('\n');
    out += QStringLiteral("input %1\n").arg(r.input.size());
    for (const InputStep& s : r.input) out += inputLine(s) + QLatin1Char('\n');
    out += QStringLiteral("answers %1\n").arg(r.answers.size());
    for (const DialogAnswer& a : r.answers) out += answerLine(a) + QLatin1Char('\n');
    out += QStringLiteral("trace %1\n").arg(r.trace.size());
    // Escaping keeps each entry on one line, so the count above stays true; the blanks of its
    // indent are kept.
    for (const QString& line : r.trace) out += escaped(line) + QLatin1Char('\n');
    return out + QStringLiteral("end\n");
}

std::variant<Recording, QString> fromText(const QString& text) {
    Reader reader(text);
    QString line;
    if (!reader.next(line) || !line.startsWith(magic + QLatin1Char(' ')))
        return QCoreApplication::translate("Recording",
                                           "This file is not a recording of the inspector.");
    bool ok = false;
    const int version = line.mid(magic.size() + 1).toInt(&ok);
    if (!ok || version < 1)
        return QCoreApplication::translate("Recording",
                                           "This file is not a recording of the inspector.");
    // Tested before the rest is read: a newer format may have lines this code does not know, and
    // they would be reported as damage.
    if (version > Recording::format)
        return QCoreApplication::translate(
                   "Recording",
                   "This recording is of format %1, newer than this inspector reads (%2): open it "
                   "with a newer inspector.")
            .arg(version)
            .arg(Recording::format);
    // Holds the reader by reference, so the message names the line reached when it is called, not
    // when it is defined.
    const auto broken = [&reader] {
        return QCoreApplication::translate(
                   "Recording",
                   "This recording is damaged or cut short at line %1: it is not replayed.")
            .arg(reader.line());
    };
    Recording r;
    // The prefix is 8 characters long; a line of just those has no program name and is refused.
    if (!reader.next(line) || !line.startsWith(QStringLiteral("program ")) || line.size() <= 8)
        return broken();
    r.program = line.mid(8);
    const qsizetype inputs = reader.counted("input");
    if (inputs < 0) return broken();
    // A count that is too high runs into the "answers" heading, which parseInput refuses; one that
    // is too low leaves an input line where counted expects that heading.
    for (qsizetype i = 0; i < inputs; ++i) {
        InputStep s;
        if (!reader.next(line) || !parseInput(line, s)) return broken();
        r.input.push_back(s);
    }
    const qsizetype answers = reader.counted("answers");
    if (answers < 0) return broken();
    for (qsizetype i = 0; i < answers; ++i) {
        DialogAnswer a;
        if (!reader.next(line) || !parseAnswer(line, a)) return broken();
        r.answers.push_back(a);
    }
    const qsizetype traced = reader.counted("trace");
    if (traced < 0) return broken();
    // Nearly any line passes as trace, so a count one too high takes in "end" as well and is
    // caught only by the last check.
    for (qsizetype i = 0; i < traced; ++i) {
        QString unescapedLine;
        if (!reader.next(line) || !unescaped(line, unescapedLine)) return broken();
        r.trace << unescapedLine;
    }
    // Nothing may follow "end": a file cut short lacks it, and one with lines added after it is
    // refused too.
    if (!reader.next(line) || line != QLatin1String("end") || !reader.atEnd()) return broken();
    return r;
}

std::variant<Recording, QString> readRecording(const QString& path) {
    QFile file(path);
    // Not opened in text mode, so line ends arrive as they are in the file and the reader takes
    // off the carriage returns.
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("Recording", "Cannot read %1.").arg(path);
    return fromText(QString::fromUtf8(file.readAll()));
}
