/*
 * Turns SIGINT and SIGTERM into a byte in a pipe, so that an event loop watching the read end can
 * do the real work outside the signal handler.
 */
#include "runtime/system/posix/StopSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace runtime {
namespace {

/// A signal handler can be given no state but a global.
volatile std::sig_atomic_t signalPipe = -1;

void onSignal(int) {
    // write may change errno, which the interrupted code may be about to read.
    const int savedError = errno;
    [[maybe_unused]] const auto written = ::write(signalPipe, "!", 1);
    errno = savedError;
}

void handleStopSignals(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = static_cast<int>(SA_RESTART | SA_RESETHAND);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

} // namespace

StopSignals::StopSignals() {
    if (::pipe2(pipe_.data(), O_CLOEXEC | O_NONBLOCK) == 0) {
        signalPipe = pipe_[1];
        handleStopSignals(onSignal);
    }
}

StopSignals::~StopSignals() {
    // The handlers go first, since a signal arriving later would write to a closed pipe.
    handleStopSignals(SIG_DFL);
    for (const int end : pipe_)
        ::close(end);
}

} // namespace runtime
