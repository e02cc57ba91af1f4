/*
 * Follows assets from packages, zip archives and downloads into the AssetLibrary, where the engine
 * looks them up by name. Loads and downloads are queued, so a test starts them, lets time run with
 * settle, advance or waitUntil, and then reads `outcomes`, the library or the variables that
 * report progress. A loopback server can keep a reply back, which lets a test look at the state in
 * between.
 */
#include "EngineTest.h"
#include "gamemodule/engine/assets/EmbeddedPackage.h"
#include "gamemodule/game/Preloader.h"
#include "support/LoopbackServer.h"

namespace gamemodule {
namespace {

using namespace runtime;
using namespace testing;
using support::LoopbackServer;
using support::ModuleBuilder;

constexpr Argb RED = 0xFFFF0000;

class Assets : public EngineTest {
public:
    // Success and failure go into the same list, so it shows the order in which the queue was
    // worked off as well as the results.
    void load(const std::string& name) {
        AssetLibrary::loadAssetPackage(
            name + ".qmm", [this, name] { outcomes.push_back(name); },
            [this, name] { outcomes.push_back(name + " failed"); });
    }

    // Gives 0 where no picture has the name, so that a test can compare widths without looking for
    // null first.
    static int widthOf(const std::string& name) {
        const auto picture = AssetLibrary::getBitmap(name);
        return picture ? picture->width() : 0;
    }

    void launchWithList(const std::string& address) {
        launch({.config = R"(<useExternalAssets value="true" xmlPath=")" + address + R"("/>)"});
    }

    std::vector<std::string> outcomes;
};

TEST_F(Assets, TheFirstRegistrationWinsAndNothingLeavesANameFree) {
    // Registering null does not take the name, so the string can still have it. The string then
    // keeps it against a second string and against a font, which shows that all these kinds share
    // one set of names. Case counts: "A" finds nothing.
    AssetLibrary::registerBitmap("a", nullptr);
    AssetLibrary::registerString("a", "first");
    AssetLibrary::registerString("a", "second");
    AssetLibrary::registerFont("a", {AssetClass::Kind::Font, "never read"});
    EXPECT_EQ(AssetLibrary::getString("a"), "first");
    EXPECT_FALSE(AssetLibrary::getBitmap("a") || AssetLibrary::getClip("a") || AssetLibrary::getString("A"));

    const auto element = std::make_shared<GameElement>();
    AssetLibrary::registerClip("play", element);
    EXPECT_EQ(AssetLibrary::getGameElement("play"), element);
}

TEST_F(Assets, APackageRegistersItsPicturesClipsAndSounds) {
    prepare();
    // Registered before the load, so the package's picture of the same name, 3 wide, must not
    // replace it and the width stays 1.
    AssetLibrary::registerBitmap("taken.png", Picture::create(1, 1));
    addPackage("all", ModuleBuilder()
                          .picture("new.png", 2, 2, RED)
                          .picture("taken.png", 3, 3, RED)
                          .sound("beep", 50)
                          .asset("clip", "clip", "<display/>")
                          .data("note", "text"));
    load("all");
    settle();
    EXPECT_THAT(outcomes, ElementsAre("all"));
    EXPECT_EQ(widthOf("new.png"), 2);
    EXPECT_EQ(widthOf("taken.png"), 1);
    EXPECT_TRUE(AssetLibrary::getSoundAsset("beep") && AssetLibrary::getClip("clip"));
    EXPECT_FALSE(AssetLibrary::getString("note"));
}

TEST_F(Assets, RequestsQueuePastEveryKindOfFailure) {
    prepare();
    package("fixture/garbage.qmm", "garbage");
    // One good picture beside a broken one: the package has to fail as a whole, so half.png must
    // not stay behind.
    addPackage("damaged", ModuleBuilder().picture("half.png", 2, 2, RED).asset("bad.png", "picture", "bad"));
    addPackage("program", ModuleBuilder().set("program", "tessaroon.game"));
    addPackage("empty", {});
    // No package file has this name. The request is met by the clip in the library, which holds
    // the package's bytes.
    AssetLibrary::registerClip("inner.qmm",
                               std::make_shared<EmbeddedPackage>(ModuleBuilder().picture("in.png", 5, 5, RED).bytes()));

    // An error thrown by a caller's callback must not stop the queue. It turns up as the one
    // uncaught error, and the six requests behind it still get their outcomes.
    AssetLibrary::loadAssetPackage("empty.qmm", [] { throw Error("the caller's own"); });
    for (const char* name : {"missing", "garbage", "inner", "damaged", "program", "empty"})
        load(name);
    // No outcome comes before the frames run, not even for the package that is already in memory.
    EXPECT_THAT(outcomes, IsEmpty());
    settle();

    EXPECT_THAT(outcomes,
                ElementsAre("missing failed", "garbage failed", "inner", "damaged failed", "program failed", "empty"));
    EXPECT_THAT(takeUncaughtErrors(), SizeIs(1));
    // One line for each of the four failed packages. The callback's error is not among them.
    EXPECT_THAT(deviceLog, AllOf(SizeIs(4), Contains(HasSubstr("missing.qmm"))));
    EXPECT_EQ(widthOf("in.png"), 5);
    EXPECT_EQ(widthOf("half.png"), 0);
}

TEST_F(Assets, AZipArchiveGivesItsReadablePictures) {
    const Bytes png = support::pngBytes(4, 4, RED);
    // The name and the content both have to fit: bad.png is no picture, and c.bin is one under a
    // name that is passed over. The path inside the archive stays part of the asset's name.
    AssetLibrary::registerZip(
        {AssetClass::Kind::Data, support::zipBytes({{"bad.png", "?"}, {"a/b.png", png}, {"c.bin", png}})});
    EXPECT_THAT(AssetLibrary::data(), ElementsAre(testing::Key("a/b.png")));
}

TEST_F(Assets, DownloadsRunInTurnAndAFailedOneCountsAsDone) {
    using Delivery = LoopbackServer::Reply::Delivery;
    prepare();
    LoopbackServer server;
    server.answer("/clip", {.body = ModuleBuilder().bytes()});
    server.answer("/sound", {.body = support::wavBytes(100), .delivery = Delivery::Stalled});
    // The sound's address gets a random number as its query, so the queued 0.25 makes the request
    // predictable.
    random->queued = {0.25};
    AssetLibrary::downloadModule("clip", server.url() + "/clip");
    AssetLibrary::downloadImage("lost", server.url() + "/lost");
    AssetLibrary::downloadSound("sound", server.url() + "/sound");
    EXPECT_EQ(var("externalAssetDownloadPercent"), "0");

    // Two finished downloads out of three give only 0.667, so the wait ends when part of the
    // stalled sound has arrived as well.
    waitUntil([] { return toNumber(var("externalAssetDownloadPercent")) > 0.83; });
    // The clip is done, the lost image counts as done, and the sound stands at half: (1 + 1 + 0.5)
    // / 3 = 0.833.
    EXPECT_NEAR(AssetLibrary::externalAssetDownloadPercent(), 2.5 / 3, 0.01);
    EXPECT_EQ(var("downloadingAssets"), "true");
    server.release();
    waitUntil([] { return var("downloadingAssets") == "false"; });

    EXPECT_EQ(var("externalAssetDownloadPercent"), "1");
    EXPECT_EQ(server.requests().at(1).target, "/lost");
    EXPECT_EQ(server.requests().at(2).target, "/sound?0.25");
    EXPECT_THAT(AssetLibrary::data(), ElementsAre(testing::Key("clip"), testing::Key("sound")));
}

TEST_F(Assets, StartUpWaitsForExternalAssetsWhichReplaceThePackagedOnes) {
    LoopbackServer server;
    // The list below gives its own location as /art/list.xml, and the relative source a.png is
    // looked up beside that, hence this address. The reply is held until release.
    server.answer("/art/a.png",
                  {.body = support::pngBytes(7, 7, RED), .delivery = LoopbackServer::Reply::Delivery::Held});
    package("assets.xml", R"(<list><image name="title" source="a.png"/>
                             <gameVar varName="imageListLocation" varValue=")" +
                              server.url() + R"(/art/list.xml"/></list>)");
    addPackage("menuEmbed", ModuleBuilder().picture("title", 2, 2, RED));
    launchWithList("assets.xml");
    connectContainer();
    waitUntil([&] { return !server.requests().empty(); });
    // Time passes while the reply is held, and the loading must not move on from 0.
    advance(500);
    EXPECT_EQ(var("loadingPercent"), "0");

    server.release();
    waitUntil([] { return var("downloadingAssets") == "false"; });
    advance(200);
    EXPECT_TRUE(Preloader::REFERENCE()->handedOver());
    // The downloaded picture is 7 wide and the one in menuEmbed 2, so the width tells which of
    // them has the name.
    EXPECT_EQ(widthOf("title"), 7);
}

TEST_F(Assets, AListOfExternalAssetsNeverHoldsTheGameUp) {
    package("broken.xml", "<list");
    package("empty.xml", "<list/>");
    package("local.xml", R"(<list><sound name="beep" source="beep.wav"/></list>)");
    package("beep.wav", support::wavBytes(50));
    for (const std::string list : {"missing.xml", "broken.xml", "empty.xml", "local.xml"}) {
        // A fresh app for each list keeps the log to that list alone: one line if it is missing,
        // broken or empty, none if it is good.
        restart();
        launchWithList(list);
        advance(100);
        EXPECT_TRUE(Preloader::REFERENCE()->gameLoaded) << list;
        EXPECT_EQ(deviceLog.size(), list == "local.xml" ? 0u : 1u) << list;
    }
    // Relies on local.xml being the last list in the loop, since the others bring no sound.
    EXPECT_TRUE(AssetLibrary::getSoundAsset("beep"));
}

} // namespace
} // namespace gamemodule
