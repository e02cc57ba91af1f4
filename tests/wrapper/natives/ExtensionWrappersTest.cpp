#include "runtime/storage/Directory.h"
#include "support/AppTest.h"
#include "wrapper/natives/android/AndroidOS.h"
#include "wrapper/natives/duid/DUID.h"
#include "wrapper/natives/extensions/ReferralExtension.h"
#include "wrapper/natives/qmnotifyservice/QMNotifyExtension.h"
#include "wrapper/natives/wrappertools/Adler.h"
#include "wrapper/natives/wrappertools/CRC32.h"
#include "wrapper/natives/wrappertools/WrapperTools.h"

namespace wrapper {
namespace {

using namespace runtime;
using namespace testing;
using runtime::Value;

using ExtensionWrappers = support::AppTest;

constexpr const char* TOOLS = WrapperTools::EXTENSION_ID;
constexpr const char* REFERRAL = ReferralExtension::EXTENSION_ID;
// CRC-32 and Adler-32 of "abc" in hexadecimal. For the second half, the byte sum is 1 + 97 + 98 +
// 99 = 295 = 0x0127 and the sum of the running sums is 98 + 196 + 295 = 589 = 0x024D.
constexpr char HASH_OF_ABC[] = "352441C2-024D0127";

TEST_F(ExtensionWrappers, AnswerWithTheExtensionPresentAbsentAndFailing) {
    // The last three columns are the expected answers for an extension that replies, one that
    // isn't installed and one that throws. Several wrappers tell the last two apart, as with
    // "unknown(1)" and "unknown(2)", so the fallbacks can't be merged into one.
    const struct {
        const char* id;
        const char* function;
        std::function<Value()> ask;
        Value native;
        Value absent;
        Value failing;
    } cases[] = {
        {DUID::EXTENSION_ID, "getDUID", DUID::getDUID, "id", "unknown", ""},
        {DUID::EXTENSION_ID, "getPackageName", DUID::getPackageName, "app", "unknown", ""},
        {TOOLS, "getMouseX", WrapperTools::getMouseX, 2.5, -1, -1},
        {TOOLS, "getMouseY", WrapperTools::getMouseY, 7, -1, -1},
        {REFERRAL, "getDeviceID", ReferralExtension::getDeviceID, "id", "x0000000-00000000", "x100000-00000000"},
        {REFERRAL, "getPackageName", ReferralExtension::getPackageName, "app", "unknown(1)", "unknown(2)"},
        {REFERRAL, "getReferralTag", ReferralExtension::getReferralTag, "tag", "", "unknown(2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        restart();
        EXPECT_EQ(c.ask(), c.absent);
        restart();
        auto& extension = installExtension(c.id);
        extension.answer(c.function, c.native);
        EXPECT_EQ(c.ask(), c.native);
        // The failure follows a good answer in the same application, so a wrapper that kept its
        // earlier result would be caught here.
        extension.failEverything();
        EXPECT_EQ(c.ask(), c.failing);
    }
}

// The order matters: the next test lists the recorded calls in the same sequence, so a command
// added here needs its entry there.
void callEveryCommand() {
    DUID::logcat({"a", 1});
    AndroidOS::launchViewIntent("link");
    AndroidOS::logDebug("d");
    AndroidOS::logError("e");
    AndroidOS::makeToast("t");
    WrapperTools::logError("tag", "e");
    WrapperTools::makeToast("t");
    WrapperTools::launchNabiStore("app");
    WrapperTools::initGameCircle();
    WrapperTools::submitGameCircleScore("board", -5, "user");
    WrapperTools::showGameCircleScoreboard("board");
    WrapperTools::setGameCircleAchievementProgress("win", 0.5);
    WrapperTools::showGameCircleAchievements();
    WrapperTools::initVudeduVeduve("v");
    WrapperTools::initVudeduVeduveInTestMode("v");
    WrapperTools::showVudeduVeduveRewards();
    WrapperTools::showVudeduVeduveShop();
    WrapperTools::initChartBoost("app", "signature");
    WrapperTools::chartBoostShowMoreApps();
    WrapperTools::initMouseEvents();
}

TEST_F(ExtensionWrappers, CommandsReachTheirFunctionsAndNeverFail) {
    // First without extensions, where the commands have nowhere to go and still must not throw.
    callEveryCommand();

    restart();
    // One object serves all three ids, which gathers the calls in a single list and keeps their
    // order across the wrappers.
    const auto native = std::make_shared<support::ScriptedExtension>();
    for (const char* id : {DUID::EXTENSION_ID, AndroidOS::EXTENSION_ID, TOOLS})
        app().addExtension(id, native);
    // Calls are recorded even though they fail, so the list proves that one failing command
    // doesn't prevent the following ones.
    native->failEverything();
    callEveryCommand();
    // Each context is created once, at its first use, although the commands go back and forth
    // between the wrappers.
    EXPECT_THAT(native->contextTypes, ElementsAre("DUIDExtension", "OSExtension", "WrapperTools"));
    EXPECT_THAT(native->takeCalls(),
                ElementsAre("log(a,1)", "launchViewIntent(link)", "logDebug(d)", "logError(e)", "makeToast(t)",
                            "logError(tag,e)", "makeToast(t)", "launchNabiStore(app)", "initGameCircle()",
                            "submitGameCircleScore(board,-5,user)", "showGameCircleScoreboard(board)",
                            "setGameCircleAchievementProgress(win,0.5)", "showGameCircleAchievements()",
                            "initVudeduVeduve(v)", "initVudeduVeduveInTestMode(v)", "showVudeduVeduveRewards()",
                            "showVudeduVeduveShop()", "initChartBoost(app,signature)", "chartBoostShowMoreApps()",
                            "initMouseEvents()"));
    EXPECT_THAT(traces, Contains("[WrapperTools] Call showVudeduVeduveShop"));
}

TEST_F(ExtensionWrappers, ServiceEventsAndFailuresGoToTheDeviceLog) {
    auto& tools = installExtension(TOOLS);
    // Starting the services twice must not add a second listener, or each event below would be
    // logged twice.
    for (int time = 0; time < 2; ++time) {
        WrapperTools::initGameCircle();
        WrapperTools::initChartBoost("app", "signature");
    }
    // Forgets the calls made by the set-up, leaving only what the events cause.
    tools.takeCalls();
    tools.sendEvent(StatusEvent("qmScoreSubmit", "", "", {}));
    tools.sendStatus("didCache");
    settle();
    EXPECT_THAT(tools.takeCalls(), ElementsAre(StartsWith("logDebug(WrapperToolsLib,GameCircle Score Submit Event: ["),
                                               "logDebug(EVENT,didCache)"));

    // Without a location the native function gets no argument at all, not a blank one.
    WrapperTools::chartBoostShowInterstitial();
    EXPECT_EQ(tools.calls.back().arguments.size(), 0u);
    tools.takeCalls();
    // Only this function fails; logDebug still works and carries the report of the error.
    tools.fail("chartBoostShowInterstitial");
    WrapperTools::chartBoostShowInterstitial("end");
    EXPECT_THAT(tools.takeCalls(),
                ElementsAre("logDebug(WrapperTools,chartBoostShowInterstitial)", "chartBoostShowInterstitial(end)",
                            "logDebug(WrapperTools,chartBoostShowInterstitial Error)"));
}

TEST_F(ExtensionWrappers, ThePackageListAndTheLocalePassTheirErrorsOn) {
    EXPECT_EQ(WrapperTools::getInstalledPackageIDs(), std::nullopt);
    EXPECT_EQ(WrapperTools::getLocaleCountry(), "");

    restart();
    auto& tools = installExtension(TOOLS);
    // Rows are separated by line breaks and columns by tabs. The first row gives the id
    // "com.one.app" and the label "One", and its third column is ignored. "com.no.tab" and
    // "com.blank.app" have ids but no label, while the "short" row counts for neither list. With
    // three ids and one label, the two lists can't be matched by index.
    tools.answer("getInstalledPackages", "com.one.app\tOne\tmore\n\nshort\tRow\ncom.no.tab\ncom.blank.app\t");
    EXPECT_THAT(WrapperTools::getInstalledPackageIDs(),
                Optional(ElementsAre("com.one.app", "com.no.tab", "com.blank.app")));
    EXPECT_THAT(WrapperTools::getInstalledPackageLabels(), Optional(ElementsAre("One")));

    // Unlike the queries in the table above, these two don't turn a native failure into a
    // fallback.
    tools.failEverything();
    EXPECT_THROW(WrapperTools::getInstalledPackageIDs(), Error);
    EXPECT_THROW(WrapperTools::getLocaleCountry(), Error);
}

TEST_F(ExtensionWrappers, TheDeviceHashFallsBackToAHardwareAddressAndThenToAFile) {
    auto& tools = installExtension(TOOLS);
    tools.answer("getAndroidID", "");
    EXPECT_EQ(WrapperTools::getDeviceID(), "00000000-00000001");

    // A number isn't accepted as an id, so the search moves on to the network interfaces.
    tools.answer("getAndroidID", 5);
    // "down" is passed over because it isn't active, "alias" because of its extra flag and
    // "tunnel" because of its address. "up" is the first one usable, and its "abc" is hashed.
    networkInterfaces = {{"down", "1", false}, {"alias", "2", true, true}, {"tunnel", "", true}, {"up", "abc", true}};
    EXPECT_EQ(WrapperTools::getAndroidID(), HASH_OF_ABC);

    // With no interface left, the content of the stored file is hashed in the same way.
    networkInterfaces.clear();
    Directory::storage().write(".uniqid", "abc");
    EXPECT_EQ(WrapperTools::getDeviceID(), HASH_OF_ABC);

    // Two characters are too few, although the three of "abc" were accepted. A long replacement of
    // digits and hyphens is written to the file, and the next call must read it back to give the
    // same hash.
    Directory::storage().write(".uniqid", "ab");
    const std::string made = WrapperTools::getDeviceID();
    EXPECT_THAT(Directory::storage().read(".uniqid"), MatchesRegex("[-0-9]{128,}"));
    EXPECT_EQ(WrapperTools::getDeviceID(), made);
}

TEST_F(ExtensionWrappers, ThePollServiceNeedsItsExtensionAndAPlainChannel) {
    // Here a missing extension is an error for the caller, not a case for a fallback.
    EXPECT_THROW(QMNotifyExtension().checkPollService("news", "ark"), Error);
    EXPECT_EQ(traces.back(), "Failed to create extension context.");

    auto& native = installExtension(QMNotifyExtension::EXTENSION_ID);
    // Capitals, digits and the underscore are allowed. The channels refused below never reach the
    // native side, and initExtension() is called once although a new wrapper object is made each
    // time.
    QMNotifyExtension().checkPollService("News_2", "ark");
    QMNotifyExtension().checkPollService("", "ark");
    for (const char* channel : {"a-b", "a b", "a.b", "é"}) {
        EXPECT_THAT([&] { QMNotifyExtension().checkPollService(channel, "ark"); },
                    ThrowsMessage<Error>("Channel must be alphanumeric, no spaces, periods, symbols, etc."));
    }
    EXPECT_THAT(native.takeCalls(),
                ElementsAre("initExtension()", "checkPollService(News_2,ark)", "checkPollService(,ark)"));

    native.failEverything();
    EXPECT_THROW(QMNotifyExtension().checkPollService("news", "ark"), Error);
}

TEST(Checksums, MatchTheStandardOnes) {
    // Without reduction along the way the second sum would grow past 32 bits. The first is 1 +
    // 100000 * 255 = 25500001, which leaves 12332 = 0x302C modulo 65521.
    EXPECT_EQ(Adler::checkSum(std::string(100000, '\xFF')), 0x149A302Cu);
    // Start and length select "abc" here. In the next two checks a length past the end is cut off,
    // and a start past the end gives 1, the checksum of no bytes.
    EXPECT_EQ(Adler::checkSum("xabcx", 1, 3), 0x024D0127u);
    EXPECT_EQ(Adler::checkSum("xabc", 1, 99), 0x024D0127u);
    EXPECT_EQ(Adler::checkSum("abc", 99), 1u);

    // After the reset, bytes and text run into one checksum over "123456789", whose CRC-32 is the
    // usual check value.
    CRC32 crc;
    crc.update("forgotten");
    crc.reset();
    crc.update("1234");
    crc.writeString("56789");
    EXPECT_EQ(crc.getValue(), 0xCBF43926u);
}

} // namespace
} // namespace wrapper
