/*
 * Checks how an install referral is collected from the native extension and posted to two
 * destinations on a local server. startWithTag() restarts the application with scripted answers,
 * and run() then sends to each destination that hasn't accepted yet. Acceptance is remembered over
 * restarts, so a later run has less to do. The extension's own log serves as the signal for when a
 * reply has been handled.
 */
#include "runtime/core/Text.h"
#include "support/AppTest.h"
#include "support/LoopbackServer.h"
#include "wrapper/natives/extensions/ReferralExtension.h"

namespace wrapper {
namespace {

using namespace runtime;
using namespace testing;
using runtime::Value;
using Reply = support::LoopbackServer::Reply;

constexpr char OWN_PATH[] = "/api/logInstall";
constexpr char PARTNER_PATH[] = "/web_services/google_play_notification.php";

struct InstallReferral : support::AppTest {
    support::ScriptedExtension& startWithTag(const Value& tag) {
        restart({.buildSettings = {{"gameDataServer", server.url()}, {"appebeeServer", server.url()}}});
        auto& native = installExtension(ReferralExtension::EXTENSION_ID);
        native.answer("getReferralTag", tag);
        native.answer("getDeviceID", "d(1)!");
        native.answer("getPackageName", "my.app");
        // A flat list in which keys and values alternate; they come out as the fields
        // "ref_raw_referrer" and "ref_source".
        native.answer("getReferral", Value::List{"raw_referrer", "a=b c", "source", "é"});
        ReferralExtension::setLoggingEnabled(true);
        // Drops the calls made during set-up, so that a test sees only those made by run().
        native.takeCalls();
        return native;
    }
    void waitForLog(const std::string& line) {
        waitUntil([&] { return contains(ReferralExtension::getLog(), line); });
    }

    support::LoopbackServer server;
};

TEST_F(InstallReferral, TheFixedFieldsTravelEncodedTwiceAndTheReferralsOwnOnce) {
    // The text "null" counts as no tag: the partner is skipped with a mismatch line and the own
    // destination gets an empty tag.
    startWithTag("null");
    ReferralExtension::run("googleplay");
    EXPECT_THAT(ReferralExtension::getLog(), EndsWith("Referral tag mismatch:  vs appebee for appebee"));
    waitUntil([&] { return !server.requests().empty(); });

    const auto& request = server.requests().front();
    EXPECT_EQ(request.method + " " + request.target, "POST /api/logInstall");
    EXPECT_EQ(request.header("content-type"), "application/x-www-form-urlencoded");
    // In "a=b c" the first pass gives "a%3Db%20c" and the second turns each percent sign into
    // "%25". The first pass leaves brackets and exclamation marks alone, so in the device id they
    // are escaped only once.
    EXPECT_THAT(split(request.body, "&"),
                UnorderedElementsAre("package_name=my.app", "device_id=d%281%29%21",
                                     "referral_tag=", "referral_data=a%253Db%2520c", "context=googleplay",
                                     "ref_raw_referrer=a%3Db%20c", "ref_source=%C3%A9"));
}

TEST_F(InstallReferral, EachDestinationIsTriedAtEveryStartUntilItAccepts) {
    // The own destination accepts only the exact text "true"; a trailing line break is enough to
    // be refused.
    server.answer(OWN_PATH, {"true\n"});
    server.answer(PARTNER_PATH, {""});
    startWithTag("appebee");
    ReferralExtension::run();
    waitForLog("Bad return from server for kvr");
    waitForLog("Succesful storage for appebee");

    for (const Reply& reply : {Reply{"true", 500}, Reply{"true", 200, Reply::Delivery::Held}}) {
        server.answer(OWN_PATH, reply);
        // Counted before the start, so the wait below can't be satisfied by a request from an
        // earlier round.
        const auto before = server.requests().size();
        startWithTag("appebee");
        ReferralExtension::run();
        waitUntil([&] { return server.requests().size() > before; });
        advance(60000);
    }

    server.answer(OWN_PATH, {"true"});
    startWithTag("appebee");
    ReferralExtension::run();
    waitForLog("Succesful storage for kvr");
    // One request each for the line break, the error status, the held reply and the accepted one.
    // The partner accepted at the first start and isn't asked again.
    EXPECT_THAT(server.requestsTo(OWN_PATH), SizeIs(4));
    EXPECT_THAT(server.requestsTo(PARTNER_PATH), SizeIs(1));

    auto& native = startWithTag("appebee");
    ReferralExtension::run();
    // With both destinations settled, run() doesn't even ask the extension for the referral.
    EXPECT_THAT(native.takeCalls(), ElementsAre("init()"));
}

TEST_F(InstallReferral, AFailingExtensionSendsItsFallbacksAndAnAbsentOneNothing) {
    // Logging is switched on so that the empty log proves run() did nothing, not that it was
    // silent.
    ReferralExtension::setLoggingEnabled(true);
    ReferralExtension::run();
    EXPECT_EQ(ReferralExtension::getLog(), "");
    EXPECT_EQ(ReferralExtension::getReferral(), false);

    startWithTag("appebee").failEverything();
    ReferralExtension::run();
    waitUntil([&] { return !server.requests().empty(); });
    EXPECT_THAT(split(server.requests().front().body, "&"),
                IsSupersetOf({"device_id=x100000-00000000", "referral_data=", "ref_transmitted=false"}));
}

TEST_F(InstallReferral, TheLogIsOffAtFirstAndForgetsItsOldestLines) {
    ReferralExtension::log({"lost"});
    EXPECT_EQ(ReferralExtension::getLog(), "");
    ReferralExtension::setLoggingEnabled(true);
    for (int line = 1; line <= 150; ++line)
        ReferralExtension::log({"line", line});
    // The log holds 100 lines, so after 150 the first 50 are gone. Asking for 200 doesn't bring
    // them back.
    EXPECT_THAT(ReferralExtension::getLog(), AllOf(StartsWith("line 51\n"), EndsWith("\nline 150")));
    EXPECT_THAT(ReferralExtension::getLog(200), StartsWith("line 51\n"));
}

} // namespace
} // namespace wrapper
