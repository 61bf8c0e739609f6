/*
 * The signal handler only sets a flag; checkStop() throws later, from ordinary code, where
 * unwinding works.
 */
#include "stop.h"

#include <csignal>
#include <initializer_list>

namespace xbench {

namespace {

volatile std::sig_atomic_t signalled = 0;

void onSignal(int) { signalled = 1; }

}  // namespace

void stopOnSignals() {
    for (int s : {SIGINT, SIGTERM, SIGHUP}) std::signal(s, onSignal);
}

void checkStop() {
    if (signalled) throw Stopped();
}

}  // namespace xbench
