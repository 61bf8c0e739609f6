// The trace kept after the program's end: the inspector says how the program ended and stays
// open, with the whole trace, until it is closed.
#pragma once

class InspectorWindow;

// Shows in `inspector` that the program ended with `status` and runs the event loop until the
// inspector is closed; returns `status`, the process's exit status. An inspector that is not
// open returns at once.
int keepOpenAfterEnd(InspectorWindow& inspector, int status);
