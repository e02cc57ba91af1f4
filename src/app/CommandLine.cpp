/*
 * Sorts the arguments in one pass from left to right into options and those handed on to the app.
 */
#include "app/CommandLine.h"

#include "runtime/core/Error.h"

namespace app {

using namespace runtime;

CommandLine CommandLine::parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool optionsEnded = false;
    // No increment here: --descriptor takes its value from the same iterator.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& argument = *next++;
        // After "--", "--trace" is handed on and leaves trace false. An empty argument has no
        // dash, so it is handed on too.
        if (optionsEnded || !argument.starts_with('-'))
            line.invocationArguments.push_back(argument);
        else if (argument == "--")
            optionsEnded = true;
        else if (argument == "--trace")
            line.trace = true;
        else if (argument == "--help")
            line.help = true;
        else if (argument == "--version")
            line.version = true;
        else if (argument != "--descriptor")
            throw Error("unknown option " + argument, ErrorId::InvalidArgument);
        else if (next == arguments.end())
            throw Error("option --descriptor needs a file", ErrorId::InvalidArgument);
        else
            line.descriptor = *next++;
    }
    return line;
}

} // namespace app
