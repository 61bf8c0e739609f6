// Which of a handler's lines ran in one event, from the lines its traced steps were made on.
#pragma once

#include "handler_source.h"
#include "trace_model.h"

#include <vector>

struct LineRun {
    enum Kind { Plain, Ran, NotRun, ConditionOnly };
    Kind kind = Plain;  // Plain: no statement of its own (a brace, a blank, the signature)
    // Columns (from 1) of the part that ran and of the part that did not, for an `if` whose
    // condition ran and whose statement on the same line did not; {0, 0} where there is none.
    int ranFrom = 0, ranTo = 0;
    int notRunFrom = 0, notRunTo = 0;
};

// One for each of the handler's lines, for the steps `event` recorded directly (not those of
// the events it raised, which ran in their own handlers). A statement line with no step made on
// it did not run: every statement of the programs' handlers reads, writes or calls.
std::vector<LineRun> ranLines(const Handler& handler, const TraceEntry& event);
