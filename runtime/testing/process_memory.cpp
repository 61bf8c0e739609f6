// The heap in use from the allocator, the address space from the kernel.
#include "process_memory.h"

#include <malloc.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace forms::testing {

void releaseFreeHeap() { malloc_trim(0); }

double heapBytes() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
}

long processStatusKb(const char* field) {
    long kb = 0;
    const std::size_t length = std::strlen(field);
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (!std::strncmp(line, field, length) && line[length] == ':')
                kb = std::atol(line + length + 1);
        std::fclose(f);
    }
    return kb;
}

}  // namespace forms::testing
