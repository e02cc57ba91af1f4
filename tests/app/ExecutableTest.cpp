/*
 * Tests the command line twice: the parser directly, and the built executable in a shell, by its
 * exit status and its two output streams.
 */
#include "app/CommandLine.h"
#include "support/Paths.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>

namespace app {
namespace {

using namespace testing;

TEST(CommandLineTest, LeavesWhatIsNoOptionToTheInvocation) {
    // "--odd.xml" is taken as the descriptor's file despite its dashes, and "--" ends the options,
    // so the "--help" behind it is a plain argument.
    const auto line = CommandLine::parse({"first", "--descriptor", "--odd.xml", "--trace", "--", "--help"});
    EXPECT_EQ(line.descriptor, "--odd.xml");
    EXPECT_TRUE(line.trace);
    EXPECT_FALSE(line.help);
    EXPECT_THAT(line.invocationArguments, ElementsAre("first", "--help"));
}

TEST(ExecutableTest, AnswersWithoutOpeningAWindow) {
    const struct {
        std::string arguments;
        int status;
        std::string output;
        // Left out where no error text is expected; the empty pattern then matches only an empty
        // file.
        std::string error;
    } cases[] = {
        {"--version", 0, "Tessaroon [0-9.]+\n"},
        {"--help", 0, "Usage: tessaroon .*--descriptor FILE.*"},
        {"--fast", 2, "", "tessaroon: unknown option --fast\n"},
        {"--descriptor", 2, "", "tessaroon: option --descriptor needs a file\n"},
        {"--descriptor missing.xml", 2, "", "tessaroon: bad descriptor missing.xml: [^\n]+\n"},
        {"--descriptor cut.xml", 2, "", "tessaroon: bad descriptor cut.xml: [^\n]+\n"},
        {"--descriptor .", 2, "", "tessaroon: bad descriptor .: It is not a regular file\n"},
        {"", 1, "", "tessaroon: There is no display[^\n]+\n"},
    };
    const support::TemporaryDirectory folder;
    // Left unclosed so that parsing it fails.
    support::writeFile(folder.path() + "/cut.xml", "<application><id>");
    for (const auto& [arguments, status, output, error] : cases) {
        SCOPED_TRACE(arguments);
        // Runs in the folder so the relative descriptor names resolve there. The emptied
        // environment names no display, which the last case relies on.
        const std::string command = "cd '" + folder.path() + "' && env -i '" + support::buildDirectory() +
                                    "/bin/tessaroon' " + arguments + " >output 2>error";
        const int result = std::system(command.c_str());
        // system() returns a wait status, from which the exit code must be extracted.
        EXPECT_EQ(WEXITSTATUS(result), status);
        EXPECT_THAT(support::readFile(folder.path() + "/output"), MatchesRegex(output));
        EXPECT_THAT(support::readFile(folder.path() + "/error"), MatchesRegex(error));
    }
}

} // namespace
} // namespace app
