// Where in a handler's code a traced step was made: its line and column in the handler's file.
#pragma once

struct SourcePlace {
    int line = 0;  // from 1; 0: made from no line of the program's code
    int column = 0;

    friend bool operator==(const SourcePlace&, const SourcePlace&) = default;
};
