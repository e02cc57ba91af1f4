/*
 * Checks how the store setting shapes the context: its platform code, links and addresses, the
 * direct links it reads from the package, and the way it opens a link. Each case restarts the
 * wrapper with a different "ctx" setting and then reads the context of the new instance. Direct
 * links arrive asynchronously, so tests settle before looking them up.
 */
#include "wrapper/qmgamewrapper/context/AppContext.h"

#include "runtime/core/Text.h"
#include "wrapper/WrapperTest.h"
#include "wrapper/natives/android/AndroidOS.h"
#include "wrapper/qmgamewrapper/FileStorage.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/urlHandlers/NookStore.h"

namespace wrapper {
namespace {

using namespace runtime;
using namespace testing;

struct StoreContext : WrapperTest {
    // The reference points into the running instance, so read it before the next start.
    AppContext& startIn(const std::string& store, std::map<std::string, std::string> buildSettings = {}) {
        start({.settings = {{"ctx", store}}, .buildSettings = std::move(buildSettings)});
        return *QMGameWrapper::instance().ctx;
    }
};

TEST_F(StoreContext, IsChosenBySetting) {
    // Some settings share a platform: "nookhub" reports as nook and "appebee" as googleplay,
    // differing only in the logged line. Matching is case-sensitive, so "Amazon" is unknown and
    // gets the desktop values.
    const struct {
        std::string setting;
        int code;
        std::string name;
        std::string link;
        std::string line;
    } cases[] = {
        {"nook", 0, "nook", "NA", "Nook Context"},
        {"nookhub", 0, "nook", "NA", "NookHub Context"},
        {"amazon", 1, "amazon", "A/gp/mas/dl/android?p=", "Amazon Context"},
        {"appworld", 4, "appworld", "NA", "AppWorld Context"},
        {"nabi", 5, "nabi", "NA", "Nabi Context"},
        {"googleplay", 6, "googleplay", "G/store/apps/details?id=", "Google Context"},
        {"tstore", 12, "tstore", "NA", "tStore Context"},
        {"appebee", 6, "googleplay", "G/store/apps/details?id=", "appebee Context"},
        {"ark", 7, "ark", "NA", "Ark Context"},
        {"meep", 10, "meep", "meepstore://details?id=", "Meep Context"},
        {"mobil8", 15, "mobile8", "NA", "Mobil8 Context"},
        {"opera", 16, "opera", "O/en_ua/?package=", "Opera Context"},
        {"synapsy", 13, "synapsy", "S/kvrmobile/apk/", "Synapsy"},
        {"mobiroo", 7, "ark", "NA", "Ark Context"},
        {"samsung", 3, "samsung", "samsungapps://ProductDetail/", "Samsung Context"},
        {"desktop", 2, "desktop", "A/gp/mas/dl/android?p=", "Desktop Context"},
        {"snappcloud", 8, "snappcloud", "NA", "SnappCloud Context Created"},
        {"ios", 9, "ios", "NA", "iOS Context Created"},
        {"Amazon", 2, "desktop", "A/gp/mas/dl/android?p=", "Unkown Context"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        // One-letter sites make the joins easy to read: "A" followed by the store's path gives
        // "A/gp/mas/dl/android?p=".
        const AppContext& context = startIn(c.setting, {{"amazonStoreSite", "A"},
                                                        {"googlePlayStoreSite", "G"},
                                                        {"operaStoreSite", "O"},
                                                        {"synapsyStoreSite", "S"},
                                                        {"webRoot", "W"}});
        EXPECT_EQ(context.platform, c.code);
        EXPECT_EQ(context.defaultDirectLink, c.link);
        EXPECT_EQ(context.inGameAdURL, "W/selector/ads/?d=" + c.name);
        EXPECT_EQ(context.localAdURL, "ads/adverts-" + c.name + ".xml");
        EXPECT_EQ(context.testing, c.name == "desktop");
        // Compared by setting, not by name: "mobiroo" gets ark's code, name and logged line, but
        // unlike "ark" it keeps more games on.
        EXPECT_EQ(context.useMoreGames, c.setting != "ark" && c.setting != "mobil8");
        EXPECT_EQ(debugLines.back(), c.line);
    }
    EXPECT_EQ(startIn("amazon").defaultDirectLink, "NA") << "without the store's site";
    // One past the highest code in the table, and one below the lowest.
    EXPECT_EQ(PlatformType::platformToString(17), "unknown");
    EXPECT_EQ(PlatformType::platformToString(-1), "unknown");
}

TEST_F(StoreContext, LoadsItsOwnDirectLinksFromThePackage) {
    // Runs against the shipped package, so the real file must list this application for Amazon.
    // The made-up files come later.
    const AppContext& shipped = startIn("amazon");
    settle();
    EXPECT_NE(shipped.findDirectLink(APPLICATION_ID), std::nullopt);

    package("directLinks.xml", "\xEF\xBB\xBF<directLinks>"
                               "<nook><link name='a' uri='first'/><link name='a' uri='second'/></nook>"
                               "<googleplay><link name='b' uri='market://b'/></googleplay></directLinks>");
    // An empty file of the same name in storage must not hide the packaged one, or the lookups
    // below would find nothing.
    FileStorage::storeFile("directLinks.xml", "<directLinks/>");

    const AppContext& nook = startIn("nook");
    // Nothing is found until the file has loaded, and that takes a settle.
    EXPECT_EQ(nook.findDirectLink("a"), std::nullopt);
    settle();
    // Of two links with the same name the first wins, and "b" stays unknown because it belongs to
    // another store's section. The byte order mark at the start of the file does not disturb the
    // parser.
    EXPECT_EQ(nook.findDirectLink("a"), "first");
    EXPECT_EQ(nook.findDirectLink("b"), std::nullopt);

    const AppContext& google = startIn("googleplay");
    settle();
    // Google Play links gain a referrer naming this application, its inner "=" escaped as %3D so
    // that it stays part of the value.
    EXPECT_EQ(google.findDirectLink("b"), "market://b&referrer=utm_source%3Dcom.quillmere.tessaroon");
}

TEST_F(StoreContext, HasNoDirectLinksWhenTheFileIsMissingOrDamaged) {
    // Without this the shipped package would still supply the file and the load could not fail.
    hideShippedPackage();
    startIn("nook");
    settle();
    EXPECT_EQ(debugLines.back(), "Error loading direct link XML.");

    package("directLinks.xml", "<directLinks><nook><link name='a' uri='b'/>");
    // The packaged XML never closes its root. Although a complete link precedes the break, none is
    // kept.
    const AppContext& context = startIn("nook");
    settle();
    EXPECT_EQ(debugLines.back(), "Could not parse direct link xml data.");
    EXPECT_THAT(context.directLinks, IsEmpty());
}

TEST_F(StoreContext, OpensLinksTheStoresWay) {
    const struct {
        std::string store;
        std::string link;
        std::string statData;
        /// Empty when the system opens the link.
        std::string nativeCall;
    } cases[] = {
        {"ark", "nookdetails://29", "29", ""},
        {"ark", "mailto:a", "mailto%3Aa", ""},
        {"ark", "http://b://c", "b%3A%2F%2Fc", ""},
        {"nook", "nookdetails://29", "29", "openShopDetails(29)"},
        {"nook", "NookDetails://29", "29", ""},
        {"nabi", "nabidetails://app", "app", "launchNabiStore(app)"},
        {"nabi", "http://b", "b", ""},
        {"snappcloud", "appplace://app", "", "launchViewIntent(appplace://app)"},
        {"snappcloud", "http://b", "", ""},
        {"ios", "http://b", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.store + " " + c.link);
        const AppContext& context = startIn(c.store);
        // Installed after the start and before the link is opened. All three are watched for every
        // store, so a call to the wrong one is caught too.
        const std::array natives{tools, &installExtension(NookStore::ID), &installExtension(AndroidOS::EXTENSION_ID)};
        context.openLink(c.link);

        std::string calls;
        for (auto* native : natives)
            calls += join(native->takeCalls(), " ");
        EXPECT_EQ(calls, c.nativeCall);
        // A link takes exactly one route: either a native call or the system, never both.
        EXPECT_EQ(join(openedLinks, " "), c.nativeCall.empty() ? c.link : "");
        if (c.statData.empty())
            EXPECT_THAT(traces, IsEmpty());
        else
            EXPECT_THAT(traces, ElementsAre(EndsWith("&stat=6&data=" + c.statData)));
    }
}

} // namespace
} // namespace wrapper
