/*
 * Turns the command line into one packing command and an exit status. main() hands the words after
 * the program's name to run(), which takes the options out, looks the next word up among the
 * commands and passes the rest to it through a Studio. Trouble comes back in two ways: faults
 * gather in the Job and are printed together at the end, while an exception stops the work and is
 * printed by main().
 */
#include "packer/Commands.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <vector>

namespace packer {
namespace {

constexpr int usageStatus = 2;

int showUsage() {
    std::cerr << "Usage: tessaroon-packer [--content FOLDER] [--generated FOLDER] [--depfile FILE] COMMAND\n";
    for (const Command& command : commands())
        std::cerr << "  " << command.name << ' ' << command.parameters << "\n      " << command.purpose << '\n';
    return usageStatus;
}

// Removes the option and its value wherever they stand, so that the command's name ends up first.
std::optional<std::string> takeOption(std::vector<std::string>& arguments, std::string_view name) {
    const auto option = std::ranges::find(arguments, name);
    // The distance is 0 when the option is absent and 1 when it stands last without a value;
    // either way the arguments stay as they were.
    if (arguments.end() - option < 2)
        return std::nullopt;
    const std::string value = option[1];
    arguments.erase(option, option + 2);
    return value;
}

int run(std::vector<std::string> arguments) {
    const Path content = takeOption(arguments, "--content").value_or("content");
    Job job(content, takeOption(arguments, "--generated").value_or("build/release/content/generated"));
    const auto depfile = takeOption(arguments, "--depfile");
    const auto command = std::ranges::find(commands(), arguments.empty() ? "" : arguments[0], &Command::name);
    // The command's own name counts in size(), hence `<=`: with leastArguments 2, three words are
    // needed.
    if (command == commands().end() || arguments.size() <= command->leastArguments)
        return showUsage();

    Studio studio(job);
    command->run(studio, Arguments(arguments).subspan(1));
    // Each command that the build runs takes its source first and its main output second.
    if (depfile)
        writeFile(*depfile, job.dependencyRule(arguments[2]));
    for (const std::string& fault : job.faults())
        std::cerr << fault << '\n';
    return job.faults().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace packer

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    try {
        return packer::run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
