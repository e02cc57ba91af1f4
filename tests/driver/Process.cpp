/*
 * Starts a child process with fork and exec, and collects what it writes through two pipes. The
 * reading ends do not block, so a caller can poll for output and for the exit status in turn. Once
 * the status is known it is kept, and from then on the process id is neither signalled nor waited
 * for.
 */
#include "driver/Process.h"

#include "driver/Wait.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

namespace e2e {
namespace {

// The status by which shells report a command that was not found. Here it shows that exec failed.
constexpr int NOT_STARTED = 127;

int checked(int result, const char* call) {
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), call);
    return result;
}

// The pointers lead into `texts`, which must stay alive and unchanged while they are used.
std::vector<char*> nullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

Process::Pipe::Pipe() {
    // Closes the pipe's own descriptors at exec. The copies that dup2 makes do not inherit the
    // flag, so the child's output stays connected.
    checked(pipe2(ends_, O_CLOEXEC), "pipe2");
    checked(fcntl(ends_[0], F_SETFL, O_NONBLOCK), "fcntl");
}

Process::Pipe::~Pipe() {
    for (const int end : ends_)
        close(end);
}

const std::string& Process::Pipe::read() {
    char buffer[4096];
    for (ssize_t count; (count = ::read(ends_[0], buffer, sizeof buffer)) > 0;)
        text_.append(buffer, count);
    return text_;
}

Process::Process(std::vector<std::string> command, std::vector<std::string> environment) {
    // Built before the fork, as allocating memory between fork and exec can hang if another thread
    // held the heap's lock.
    const auto arguments = nullTerminated(command);
    const auto variables = nullTerminated(environment);
    const rlimit noCoreDump{0, 0};

    id_ = checked(fork(), "fork");
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        setrlimit(RLIMIT_CORE, &noCoreDump);
        dup2(output_.writingEnd(), STDOUT_FILENO);
        dup2(errors_.writingEnd(), STDERR_FILENO);
        execvpe(arguments.front(), arguments.data(), variables.data());
        _exit(NOT_STARTED);
    }
}

Process::~Process() {
    if (exitStatus_)
        return;
    signal(SIGKILL);
    // Collects the killed child, which would otherwise stay behind as a zombie.
    waitpid(id_, nullptr, 0);
}

std::optional<int> Process::exitStatus() {
    // A full pipe would keep the process from going on.
    output();
    errors();
    // With WNOHANG, waitpid gives 0 while the child runs. A child killed by SIGKILL, number 9,
    // gets the status 128 + 9 = 137.
    if (int status; !exitStatus_ && checked(waitpid(id_, &status, WNOHANG), "waitpid") == id_)
        exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : SIGNALLED + WTERMSIG(status);
    return exitStatus_;
}

int Process::waitForExit() {
    waitUntil("the process to end", [this] { return exitStatus().has_value(); });
    return *exitStatus_;
}

void Process::signal(int number) {
    if (!exitStatus_)
        kill(id_, number);
}

void Process::limitFileSize(std::size_t bytes) {
    const rlimit limit{bytes, RLIM_INFINITY};
    checked(prlimit(id_, RLIMIT_FSIZE, &limit, nullptr), "prlimit");
}

} // namespace e2e
