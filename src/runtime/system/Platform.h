#pragma once

#include "runtime/system/Application.h"

#include <memory>

namespace runtime {

/// The process's connection to the desktop. One is made before any Application and outlives them all.
class Platform {
public:
    /// Throws an Error when there is no desktop to connect to.
    Platform();
    ~Platform();

    /// The packaged files, found relative to the executable. Needs no Platform object.
    static std::string packageDirectory();
    /// The real surroundings: the package beside the executable, the user's data folder, the system's clock, chance,
    /// sound device and link opener, and the device log on standard error.
    static Application::Options surroundings(Descriptor descriptor);

    /// Drives the application until it exits, and gives its status. SIGINT and SIGTERM close it.
    int run(Application& application);
    /// Handles what windows and the network have waiting, and returns. For those who drive the scheduler themselves.
    static void processEvents();

private:
    struct Toolkit;
    std::unique_ptr<Toolkit> toolkit_;
};

} // namespace runtime
