// What the test or benchmark's own process holds in memory: the heap in use and the kernel's
// figures of its address space.
#pragma once

namespace forms::testing {

// Gives the allocator's free memory back to the system, so that what is measured next is what is
// held, not what was freed and kept for reuse.
void releaseFreeHeap();

// Bytes the allocator has handed out and not taken back, mapped chunks included.
double heapBytes();

// A figure of /proc/self/status in kilobytes, by its name ("VmRSS", "VmSize"); 0 where absent.
long processStatusKb(const char* field);

}  // namespace forms::testing
