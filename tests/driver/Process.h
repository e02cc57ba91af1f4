#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace e2e {

/// A child process. It ends with this object, and with the test program should that be killed.
class Process {
public:
    /// An exit status is this plus the number of the signal that ended the process.
    static constexpr int SIGNALLED = 128;

    /// The program is looked for on the PATH. `environment` holds "NAME=value" texts, and nothing else is inherited.
    explicit Process(std::vector<std::string> command, std::vector<std::string> environment = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t id() const { return id_; }

    /// All that it has written so far.
    const std::string& output() { return output_.read(); }
    const std::string& errors() { return errors_.read(); }

    /// Nothing while it runs.
    std::optional<int> exitStatus();
    int waitForExit();
    void signal(int number);
    /// From now on a write beyond that many bytes of any file raises SIGXFSZ and fails.
    void limitFileSize(std::size_t bytes);

private:
    class Pipe {
    public:
        Pipe();
        ~Pipe();

        int writingEnd() const { return ends_[1]; }
        const std::string& read();

    private:
        int ends_[2];
        std::string text_;
    };

    Pipe output_;
    Pipe errors_;
    pid_t id_;
    std::optional<int> exitStatus_;
};

} // namespace e2e
