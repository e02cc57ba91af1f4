/*
 * Tests the in-game advert slot from feed to pixel: which feed is used, which picture is visible
 * and what a tap does. open() starts the wrapper with packaged pictures in plain colours, and
 * load() places the slot and waits for a trace line. The tests then read one pixel inside the
 * slot, so each advert is recognised by its colour. Depending on the context, the feed comes from
 * the local server or from a package.
 */
#include "runtime/net/Url.h"
#include "support/Fixtures.h"
#include "support/LoopbackServer.h"
#include "wrapper/WrapperTest.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/context/AppContext.h"
#include "wrapper/qmgamewrapper/promotion/AdvertRotator.h"
#include "wrapper/qmgamewrapper/promotion/InGameAd.h"

namespace wrapper {
namespace {

using namespace runtime;
using namespace testing;
using support::LoopbackServer;

// The bare stage is black, so this colour means that no advert is drawn.
constexpr Rgb NOTHING = 0x000000;
constexpr Rgb RED = 0xFF0000;
constexpr Rgb GREEN = 0x00FF00;
constexpr Rgb BLUE = 0x0000FF;
constexpr char SELECTOR[] = "/selector/ads/";

std::string feedOf(const std::vector<std::string>& pictures) {
    // The extra element in front must be skipped and not counted as an advert.
    std::string feed = "<adverts><other/>";
    for (const std::string& picture : pictures)
        feed += "<advert id='" + picture + "' imageUrl='" + picture + "' link='appworld://" + picture + "'/>";
    return feed + "</adverts>";
}

class HouseAdvertTest : public WrapperTest {
protected:
    void open(std::map<std::string, std::string> settings = {}) {
        // The old slot belongs to the stage of the previous start, so it goes before that is
        // replaced.
        slot.reset();
        // Has no effect if the caller has set "ctx" already.
        settings.emplace("ctx", "amazon");
        start({.settings = settings, .buildSettings = {{"webRoot", server.url()}, {"gameDataServer", server.url()}}});
        for (const auto& [name, color] : {std::pair{"red", RED}, {"green", GREEN}, {"blue", BLUE}})
            package(name, support::pngBytes(300, 250, 0xFF000000 | color));
        slot = std::make_unique<InGameAd>(stage(), QMGameWrapper::instance().ctx, "the.game");
    }

    void load(const std::string& awaitedLine = "Creating ad rotator..") {
        slot->loadAndShowAd(100, 200);
        // The matcher function is qualified because the runtime namespace has a Value too.
        waitUntil([&] { return testing::Value(traces, Contains(StartsWith(awaitedLine))); });
    }

    // One pixel inside the corner at which load() places the slot.
    Rgb shown() { return pixel(101, 201); }

    std::vector<std::string> stats() {
        std::vector<std::string> found;
        // Taken by copy, because looking up a query key with brackets needs an object that may
        // change.
        for (auto request : server.requestsTo("/api/logStat"))
            found.push_back(request.query["stat"] + ":" + request.query["data"]);
        return found;
    }

    LoopbackServer server;
    std::unique_ptr<InGameAd> slot;
};

TEST_F(HouseAdvertTest, RotatesThroughTheOnlineFeedAndFollowsATap) {
    server.answer("/web.png", {support::pngBytes(300, 250, 0xFFFFFF00)});
    server.answer(SELECTOR, {feedOf({server.url() + "/web.png", "missing", "green"})});
    open();
    load();
    waitUntil([&] { return shown() == 0xFFFF00; });
    EXPECT_EQ(server.requestsTo(SELECTOR).at(0).target, "/selector/ads/?d=amazon&g=the.game");

    // A picture that can't be loaded keeps its turn and leaves the slot blank. After "green" the
    // rotation returns to the first advert.
    for (const Rgb next : {NOTHING, GREEN, Rgb{0xFFFF00}, NOTHING, GREEN}) {
        slot->showNextAd();
        EXPECT_EQ(shown(), next);
    }
    tap({150, 250});
    EXPECT_THAT(openedLinks, ElementsAre("appworld://green"));
    waitUntil([&] { return stats().size() == 3; });
    // The list is exact, so passing the other two adverts must send nothing that names them.
    EXPECT_THAT(stats(), UnorderedElementsAre("9:", "5:green", "6:green"));
}

TEST_F(HouseAdvertTest, TheRotatorWrapsBackwards) {
    open();
    const auto adverts = XmlElement::parse(feedOf({"red", "green", "blue"})).children("advert");
    const auto rotator = std::make_shared<AdvertRotator>(adverts, QMGameWrapper::instance().ctx->urlHandler, "");
    // Going back from the first advert leads to the third. At the stage's origin the 300 by 250
    // picture still covers the pixel that is read.
    stage().addChild(rotator)->previousAdvert();
    settle();
    EXPECT_EQ(shown(), BLUE);
}

TEST_F(HouseAdvertTest, FallsBackToThePackagedFeedOnce) {
    // The last column counts the feeds that were answered. An online feed without adverts counts
    // and leads to the packaged one, which makes two. A malformed one counts as well but leads
    // nowhere. The "ark" context uses the package from the start, so its online red never appears,
    // and an empty package isn't tried without end.
    const struct {
        const char* context;
        LoopbackServer::Reply online;
        std::string packaged;
        Rgb shown;
        int answers;
    } cases[] = {
        {"amazon", {.status = 500}, feedOf({"blue"}), BLUE, 1}, {"amazon", {feedOf({})}, feedOf({"blue"}), BLUE, 2},
        {"amazon", {feedOf({})}, feedOf({}), NOTHING, 2},       {"amazon", {"<adverts"}, feedOf({"blue"}), NOTHING, 1},
        {"ark", {feedOf({"red"})}, feedOf({"blue"}), BLUE, 1},  {"ark", {feedOf({"red"})}, feedOf({}), NOTHING, 2},
    };
    for (const auto& test : cases) {
        // The distance from the start of the table identifies the failing case by its index.
        SCOPED_TRACE(&test - cases);
        server.answer(SELECTOR, test.online);
        package(std::string("ads/adverts-") + test.context + ".xml", test.packaged);
        open({{"ctx", test.context}});
        load("Ad Loaded");
        EXPECT_EQ(shown(), test.shown);
        EXPECT_THAT(traces, Contains("Ad Loaded successfully.").Times(test.answers));
    }
}

TEST_F(HouseAdvertTest, AFeedReachesNeitherLocalFilesNorPrograms) {
    const std::string secret = dataDirectory() + "/secret.png";
    // A readable red picture: if the feed could reach it by file address, absolute path or
    // relative path, its colour would show.
    support::writeFile(secret, support::pngBytes(300, 250, 0xFFFF0000));
    package("program.qmm", support::ModuleBuilder().set("program", "intruder").bytes());
    server.answer(SELECTOR, {feedOf({fileUrl(secret), secret, "../data/secret.png", "program.qmm"})});
    open();
    // The program is registered under the name given in the package, so running it would be
    // possible and would fail the test.
    app().addProgram("intruder", [] {
        ADD_FAILURE() << "An advert ran a program";
        return std::make_shared<Sprite>();
    });
    load();
    // The pixel is read before moving on, so the four adverts are each checked once.
    for (int advert = 0; advert < 4; ++advert, slot->showNextAd())
        EXPECT_EQ(shown(), NOTHING) << advert;
}

TEST_F(HouseAdvertTest, ALateFeedWaitsWhileHiddenAndIsDroppedAfterShutdown) {
    package("ads/adverts-ark.xml", feedOf({"red"}));
    // Both interruptions come before the feed has been handled. After hideAd() the advert waits
    // for showAd(); after shutdownAd() it must not appear even then.
    for (const auto& [interrupt, later] : {std::pair{&InGameAd::hideAd, RED}, {&InGameAd::shutdownAd, NOTHING}}) {
        open({{"ctx", "ark"}});
        slot->loadAndShowAd(100, 200);
        (*slot.*interrupt)();
        settle();
        EXPECT_EQ(shown(), NOTHING);
        // Moving on while hidden must not bring the slot into view by itself.
        slot->showNextAd();
        slot->showAd();
        EXPECT_EQ(shown(), later);
    }
}

TEST_F(HouseAdvertTest, IsScaledByItsSettingAndWithAStretchedStage) {
    package("ads/adverts-ark.xml", feedOf({"red"}));
    open({{"ctx", "ark"}, {"stg", "noScaleForced"}, {"ads", "0.5"}});
    // The stage doesn't scale its content in this mode, so the slot has to follow the stretched
    // view itself.
    stage().setScaleMode(ScaleMode::NoScale);
    stage().setViewSize({1200, 512});
    load();
    // The view is twice as wide and half as high as the 600 by 1024 layout, so (100, 200) moves to
    // (200, 100). With the setting of 0.5 the width is 300 * 0.5 * 2 = 300 and the height 250 *
    // 0.5 * 0.5 = 62.5.
    EXPECT_EQ(stage().children().at(1)->bounds(), (Rect{200, 100, 300, 62.5}));
}

} // namespace
} // namespace wrapper
