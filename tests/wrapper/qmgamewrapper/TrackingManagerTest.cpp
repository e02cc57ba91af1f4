/*
 * Checks how one tracked event goes out to two analytics services, and what remains when one or
 * both do not work. The fixture starts the wrapper with a key for each service, and the tests
 * install the scripted extensions only afterwards, so the services start at the first tracked
 * event and not during start-up. The recorded calls and the debug lines are then compared.
 */
#include "wrapper/qmgamewrapper/tracking/TrackingManager.h"

#include "wrapper/WrapperTest.h"
#include "wrapper/qmgamewrapper/tracking/Flurry.h"
#include "wrapper/qmgamewrapper/tracking/GoogleAnalytics.h"

namespace wrapper {
namespace {

using namespace runtime;
using namespace testing;
using runtime::Value;

struct Tracking : WrapperTest {
    Tracking() { start({.settings = {{"ana", "SECRET-A"}, {"flr", "SECRET-F"}}}); }
};

TEST_F(Tracking, EventsReachBothServicesAndTheirKeysStayOutOfTheLog) {
    auto& google = installExtension(GoogleAnalytics::ID);
    auto& flurry = installExtension(Flurry::ID);
    // Without this answer the Google side stops after its isSupported() query, as the next test
    // shows.
    google.answer("isSupported", true);

    TrackingManager::trackCustomEvent("a");
    TrackingManager::trackCustomEventWithParams("b", Value::Map{{"level", 3}});
    TrackingManager::trackCustomEventWithParams("c");
    TrackingManager::endSession();

    // Only Flurry receives the parameters and the end of the session; Google gets a screen view
    // named after the event.
    EXPECT_THAT(flurry.takeCalls(), ElementsAre("startSession(SECRET-F)", "logEvent(a)", R"(logEvent(b,{"level":3}))",
                                                "logEvent(c)", "endSession()"));
    EXPECT_THAT(google.takeCalls(),
                ElementsAre("isSupported()", "sendScreenView(SECRET-A,GameLaunch)", "sendScreenView(SECRET-A,a)",
                            "sendScreenView(SECRET-A,b)", "sendScreenView(SECRET-A,c)"));
    EXPECT_THAT(debugLines, Each(Not(HasSubstr("SECRET"))));
}

TEST_F(Tracking, AServiceThatDoesNotStartGetsNothingMore) {
    auto& google = installExtension(GoogleAnalytics::ID);
    auto& flurry = installExtension(Flurry::ID);
    flurry.fail("startSession");

    TrackingManager::trackCustomEvent("a");
    TrackingManager::endSession();
    EXPECT_THAT(google.takeCalls(), ElementsAre("isSupported()"));
    EXPECT_THAT(flurry.takeCalls(), ElementsAre("startSession(SECRET-F)"));
}

TEST_F(Tracking, WithoutTheSdksEventsAreOnlyLogged) {
    TrackingManager::trackCustomEvent("a");
    EXPECT_THAT(debugLines, IsSupersetOf({"No supported.  Most likely extension is not enabled.",
                                          "Problem setting up flurry.", "TrackingManager: a"}));
}

} // namespace
} // namespace wrapper
