// The lines of a handler that ran: a statement ran where a step was made on it; an `if` line is
// two parts, its condition and the statement after it on the same line.
#include "ran_lines.h"

namespace {

struct Part {
    int from, to;  // columns, from 1
};

// The statement parts of `text`: the whole line, or for `if (...) statement;` the condition and
// the statement (only the condition where the statement opens a block on the next lines).
std::vector<Part> partsOf(const QString& text, bool body) {
    const QString trimmed = text.trimmed();
    const int length = static_cast<int>(text.size());
    if (!body) {
        // A handler on one line: its statement sits between its braces.
        const qsizetype open = text.indexOf(QLatin1Char('{'));
        const qsizetype close = text.lastIndexOf(QLatin1Char('}'));
        if (open < 0 || close <= open + 1 ||
            text.mid(open + 1, close - open - 1).trimmed().isEmpty())
            return {};
        return {{static_cast<int>(open) + 2, static_cast<int>(close)}};
    }
    if (trimmed.isEmpty() || trimmed == QLatin1String("}") || trimmed == QLatin1String("{") ||
        trimmed.startsWith(QLatin1String("//")))
        return {};
    if (!trimmed.startsWith(QLatin1String("if ("))) return {{1, length}};
    int depth = 0;
    for (int i = static_cast<int>(text.indexOf(QLatin1Char('('))); i < length; ++i) {
        if (text[i] == QLatin1Char('(')) ++depth;
        if (text[i] == QLatin1Char(')') && --depth == 0) {
            const QString rest = text.mid(i + 1).trimmed();
            if (rest.isEmpty() || rest == QLatin1String("{")) return {{1, i + 1}};
            return {{1, i + 1}, {i + 2, length}};
        }
    }
    return {{1, length}};
}

}  // namespace

std::vector<LineRun> ranLines(const Handler& handler, const TraceEntry& event) {
    std::vector<SourcePlace> places;
    for (const auto& step : event.children)
        if (step->kind != TraceEntry::Kind::Event && handler.holds(step->place.line))
            places.push_back(step->place);

    const bool oneLine = handler.lines.size() == 1;
    std::vector<LineRun> runs(static_cast<std::size_t>(handler.lines.size()));
    for (int i = 0; i < handler.lines.size(); ++i) {
        const bool signature = i == 0;
        if (signature && !oneLine) continue;
        const std::vector<Part> parts = partsOf(handler.lines[i], !signature);
        if (parts.empty()) continue;
        const int line = handler.first + i;
        std::vector<bool> ran;
        for (const Part& part : parts) {
            bool any = false;
            for (const SourcePlace& p : places)
                any = any || (p.line == line && p.column >= part.from && p.column <= part.to);
            ran.push_back(any);
        }
        LineRun& run = runs[static_cast<std::size_t>(i)];
        if (parts.size() == 2 && ran[0] && !ran[1]) {
            run = {LineRun::ConditionOnly, parts[0].from, parts[0].to, parts[1].from, parts[1].to};
        } else {
            bool any = false;
            for (bool r : ran) any = any || r;
            run.kind = any ? LineRun::Ran : LineRun::NotRun;
        }
    }
    return runs;
}
