/*
 * Runs the wrapper's real start-up around a fixture game and reads the sent stats back from the
 * console. install() must come before boot(), and changes to `game` belong between the two,
 * because install() replaces it.
 */
#include "wrapper/ShellTest.h"

#include "runtime/net/Url.h"
#include "wrapper/qmgamewrapper/startup/Startup.h"

namespace wrapper {

using namespace runtime;

namespace {

MATCHER_P(Subsequence, expected, "has, in this order, " + testing::PrintToString(expected)) {
    auto next = arg.begin();
    for (const std::string& line : expected) {
        // The search goes on behind the last match, so a line that is expected twice must also
        // occur twice.
        next = std::find(next, arg.end(), line);
        if (next == arg.end()) {
            *result_listener << "which lacks \"" << line << "\" at its place";
            return false;
        }
        ++next;
    }
    return true;
}

} // namespace

void ShellTest::install(support::AppSetup setup) {
    // emplace() leaves a value that the test has given.
    setup.settings.emplace("ctx", "ark");
    setup.settings.emplace("spl", "false");
    prepare(setup);
    game = {};
    package(GameWrapper::GAME_URL, FixtureGame::moduleBytes());
    // The program reads `game` when it starts, so changes made after install() still count.
    app().addProgram(FixtureGame::PROGRAM, [this] { return game.start(); });
}

void ShellTest::boot() {
    Startup::run(stage());
    advance(Startup::DELAY);
}

void ShellTest::play(support::AppSetup setup) {
    install(std::move(setup));
    boot();
    debugLines.clear();
    traces.clear();
    game.messages.clear();
}

std::vector<std::string> ShellTest::stats() const {
    std::vector<std::string> found;
    for (const std::string& line : traces) {
        // The 6 is the length of "&stat=". From "&stat=31&data=one" this leaves "31&data=one", and
        // dropping "&data" gives "31=one".
        if (const auto start = line.find("&stat="); start != std::string::npos)
            found.push_back(decodeUriComponent(replaceFirst(line.substr(start + 6), "&data", "")));
    }
    return found;
}

testing::Matcher<const std::vector<std::string>&> HasInOrder(std::vector<std::string> expected) {
    return Subsequence(std::move(expected));
}

} // namespace wrapper
