// The handlers read from the sources built in as resources (":/handlers/PROGRAM/FILE"): a
// function `void Form::Name()` runs from its signature to the first line that closes it.
#include "handler_source.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

bool isNamePart(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// The handlers of one file, in their order in it.
void readHandlers(const QString& path, const QString& file, std::vector<Handler>& out) {
    QFile source(path);
    // Text mode turns "\r\n" into "\n"; a "\r" left at the end of a line would defeat the endsWith
    // test for one-line handlers below.
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    const QStringList lines = QString::fromUtf8(source.readAll()).split(QLatin1Char('\n'));
    static const QRegularExpression signature(QStringLiteral(R"(^void (\w+)::(\w+)\(\) \{)"));
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = signature.match(lines[i]);
        if (!m.hasMatch()) continue;
        Handler h{m.captured(1) + QLatin1Char('.') + m.captured(2), file, i + 1, {}};
        int end = i;
        // A body closed on the signature's own line is one line long. Otherwise only a brace in
        // the first column ends it, so indented inner braces don't; with none, it runs to the end
        // of the file. A signature at index 9 closed at index 12 gives first 10, four lines and
        // last() 13.
        if (!lines[i].endsWith(QLatin1Char('}')))
            while (end + 1 < lines.size() && !lines[end].startsWith(QLatin1Char('}'))) ++end;
        h.lines = lines.mid(i, end - i + 1);
        out.push_back(std::move(h));
        i = end;
    }
}

}  // namespace

SourcePlace Handler::placeOf(std::string_view control, std::string_view member,
                             SourcePlace after) const {
    const QString named =
        QString::fromLatin1(control.data(), static_cast<qsizetype>(control.size())) +
        QLatin1Char('.') +
        QString::fromLatin1(member.data(), static_cast<qsizetype>(member.size()));
    for (int line = std::max(after.line, first); line <= last(); ++line) {
        const QString& text = lines[line - first];
        // Columns count from 1, so the column of the last place, used as an index, is one past its
        // start: a match at index 4 is returned as column 5, and the next search begins at index
        // 5.
        qsizetype from = line == after.line ? after.column : 0;
        for (qsizetype at; (at = text.indexOf(named, from)) >= 0; from = at + 1) {
            const qsizetype end = at + named.size();
            // Only whole names count: "Text1.Text" is not found in "Text1.TextWidth" or
            // "myText1.Text".
            if (at > 0 && isNamePart(text[at - 1])) continue;
            if (end < text.size() && isNamePart(text[end])) continue;
            return {line, static_cast<int>(at) + 1};
        }
    }
    return {};
}

HandlerSources::HandlerSources(const QString& program) {
    const QString dir = QStringLiteral(":/handlers/") + program;
    for (const QString& file : QDir(dir).entryList(QDir::Files, QDir::Name))
        readHandlers(dir + QLatin1Char('/') + file, file, handlers_);
}

const Handler* HandlerSources::find(const forms::EventInfo& event) const {
    if (!event.handled || event.source != forms::EventSource::User) return nullptr;
    const std::string_view control(event.control);
    // A form's own events carry the form's name as control, but their handlers are written with
    // "Form": Load on Form2 is looked up as "Form2.Form_Load".
    const QString name =
        QString::fromLatin1(event.form) + QLatin1Char('.') +
        (control == event.form ? QStringLiteral("Form") : QString::fromLatin1(event.control)) +
        QLatin1Char('_') + QString::fromLatin1(event.event);
    // The pointer returned points into handlers_, so it must not outlive this object.
    for (const Handler& h : handlers_)
        if (h.name == name) return &h;
    return nullptr;
}
