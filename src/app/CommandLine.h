#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    static constexpr char USAGE[] = R"(Usage: tessaroon [options] [--] [argument...]

  --descriptor FILE  start the build that FILE describes, in place of the player's
  --trace            write the runtime console to standard output
  --help             show this text
  --version          show the version

Further arguments are handed to the app as those of its invocation.
)";

    /// Without the program's name. Throws an Error that names an option that is unknown or lacks its value.
    static CommandLine parse(const std::vector<std::string>& arguments);

    std::optional<std::string> descriptor;
    bool trace = false;
    bool help = false;
    bool version = false;
    std::vector<std::string> invocationArguments;
};

} // namespace app
