#pragma once

#include "wrapper/FixtureGame.h"
#include "wrapper/WrapperTest.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/hosting/GameWrapper.h"

namespace wrapper {

/// The whole wrapper through its real start-up, with `game` as its game module and nothing else in the package.
class ShellTest : public WrapperTest {
public:
    ShellTest() { hideShippedPackage(); }

    /// A new app in which nothing has run, so that extensions can be installed and `game` can be changed. Unless they
    /// are given, setting "ctx" is "ark" and "spl" is "false".
    void install(support::AppSetup setup = {});
    /// Both stages of the start-up, and the loads that follow at once.
    void boot();
    /// install() and boot(); then forgets the lines and messages so far.
    void play(support::AppSetup setup = {});

    static QMGameWrapper& root() { return QMGameWrapper::instance(); }
    static GameWrapper& host() { return *GameWrapper::current(); }
    /// The stats that were sent, from the console: each as its id, followed by "=" and its data when it has any.
    std::vector<std::string> stats() const;

    FixtureGame game;
};

/// Matches a list of lines that has these in this order, whatever lies between them.
testing::Matcher<const std::vector<std::string>&> HasInOrder(std::vector<std::string> expected);

} // namespace wrapper
