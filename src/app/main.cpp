/*
 * Turns the command line into a running game: parse the options, read the descriptor, set up the
 * platform and the application, then hand over to the platform's loop. Errors from these steps
 * surface in main as one line on standard error and an exit status.
 */
#include "app/CommandLine.h"
#include "app/Launch.h"
#include "runtime/core/Error.h"
#include "runtime/storage/Directory.h"
#include "runtime/system/Platform.h"
#include "runtime/system/Window.h"

#include <filesystem>
#include <iostream>

using namespace app;
using namespace runtime;

namespace {

/// A bad option or descriptor.
constexpr int EXIT_USAGE = 2;

Descriptor readDescriptor(const CommandLine& commandLine) {
    const std::string name = commandLine.descriptor.value_or(Platform::packageDirectory() + "/descriptors/player.xml");
    try {
        if (!std::filesystem::is_regular_file(name))
            throw Error(std::filesystem::exists(name) ? "It is not a regular file" : "No such file");
        // A bare "my.xml" has an empty parent path; made absolute, it has a folder to open.
        const auto file = std::filesystem::absolute(name);
        return Descriptor::parse(Directory(file.parent_path()).read(file.filename().string()));
    } catch (const std::exception& error) {
        throw Error("bad descriptor " + name + ": " + error.what());
    }
}

int play(const CommandLine& commandLine, Descriptor descriptor) {
    // Locals go in reverse order, so the window closes before the application ends, and the
    // platform outlasts both.
    Platform platform;
    Application::Options options = Platform::surroundings(std::move(descriptor));
    options.invocationArguments = commandLine.invocationArguments;
    // std::endl flushes each line, so the trace is complete up to a crash.
    if (commandLine.trace)
        options.traceSink = [](const std::string& line) { std::cout << line << std::endl; };

    Application application(std::move(options));
    const auto window = Window::openMain("Tessaroon");
    launch(application);
    return platform.run(application);
}

} // namespace

int main(int argc, char** argv) {
    // Until the descriptor is read, an error is one of usage; from then on it is a plain failure.
    int statusOnError = EXIT_USAGE;
    try {
        const auto commandLine = CommandLine::parse({argv + 1, argv + argc});
        // Answered before the descriptor is read, so a bad one does not matter. Help wins when
        // both are given.
        if (commandLine.help || commandLine.version) {
            std::cout << (commandLine.help ? CommandLine::USAGE : "Tessaroon " TESSAROON_VERSION "\n");
            return EXIT_SUCCESS;
        }
        Descriptor descriptor = readDescriptor(commandLine);
        statusOnError = EXIT_FAILURE;
        return play(commandLine, std::move(descriptor));
    } catch (const std::exception& error) {
        std::cerr << "tessaroon: " << error.what() << '\n';
        return statusOnError;
    }
}
