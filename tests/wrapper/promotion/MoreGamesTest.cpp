/*
 * Exercises the more-games page where no browser is needed: the address it builds, the packaged
 * picture it falls back to, and the load error when no site is set. Each test starts the wrapper
 * before calling makePage, because the page takes its size from the running stage and its context
 * from the running instance.
 */
#include "support/Fixtures.h"
#include "support/LoopbackServer.h"
#include "wrapper/WrapperTest.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/context/AppContext.h"
#include "wrapper/qmgamewrapper/promotion/MoreGamesShim.h"
#include "wrapper/ui/InlineCommand.h"

// What needs the browser is tested in tests/web.
namespace wrapper {
namespace {

using namespace runtime;
using namespace testing;

class MoreGamesTest : public WrapperTest {
protected:
    std::shared_ptr<MoreGamesShim> makePage() {
        // Removes whichever child is topmost, so the page has to be the last one added when the
        // tap arrives.
        const auto close =
            std::make_shared<InlineCommand>("Close", [this] { stage().children().back()->removeFromParent(); });
        return std::make_shared<MoreGamesShim>(Rect{0, 0, stage().stageWidth(), stage().stageHeight()}, close,
                                               QMGameWrapper::instance().ctx, "the.game");
    }

    void expectATapToClose() {
        tap({20, 20});
        EXPECT_EQ(stage().children().size(), 1u);
    }
};

TEST_F(MoreGamesTest, BuildsItsAddress) {
    start({.settings = {{"ctx", "nook"}}, .buildSettings = {{"moreGamesSite", "http://site"}}});
    const struct {
        std::optional<std::string> developer;
        std::string base;
        std::string url;
    } cases[] = {
        {std::nullopt, "", "http://site/v/2/nook/the.game/"},
        {"default", "", "http://site/v/2/nook/the.game/"},
        {"kvr", "http://other/", "http://other//v/2/nook/the.game/kvr/"},
    };
    AppContext& context = *QMGameWrapper::instance().ctx;
    for (const auto& test : cases) {
        context.developer = test.developer;
        EXPECT_EQ(makePage()->createUrl(context, test.base), test.url);
    }
}

TEST_F(MoreGamesTest, ShowsThePictureWhereThereIsNoSite) {
    package("moregamesP.jpg", support::pngBytes(600, 1024, 0xFFFF0000));
    package("moregamesL.jpg", support::pngBytes(1024, 600, 0xFF0000FF));
    for (support::AppSetup setup : {support::AppSetup{.settings = {{"ctx", "ark"}}},
                                    {.settings = {{"ctx", "nook"}, {"loc", "true"}}, .landscape = true}}) {
        support::LoopbackServer server;
        setup.buildSettings = {{"gameDataServer", server.url()}, {"moreGamesSite", server.url()}};
        start(setup);
        stage().addChild(makePage());
        waitUntil([&] { return !server.requests().empty(); });
        EXPECT_EQ(server.requests().at(0).query.at("stat"), "3");
        // The point lies inside both the 600x1024 and the 1024x600 picture, so its colour alone
        // tells which was chosen.
        EXPECT_EQ(pixel(590, 590), setup.landscape ? 0x0000FFu : 0xFF0000u);
        expectATapToClose();
    }
}

TEST_F(MoreGamesTest, AnUnsetSiteIsALoadErrorWithoutTheBrowser) {
    start({.settings = {{"ctx", "nook"}}});
    QMGameWrapper::instance().renderMode = "gpu";
    QMGameWrapper::instance().ctx->yOffset = -10;
    const auto page = stage().addChild(makePage());
    EXPECT_EQ(page->bounds(), (Rect{0, -10, 600, 1044}));
    EXPECT_THAT(visibleTexts(), ElementsAre("Loading..."));

    settle();
    EXPECT_THAT(visibleTexts(), ElementsAre(StartsWith("This feature requires an internet connection.\nPlease use")));
    // The maps file lists every library mapped into this process, so the check also fails if an
    // earlier test in the same run left the browser mapped.
    EXPECT_THAT(support::readFile("/proc/self/maps"), Not(HasSubstr("browser.so")));
    expectATapToClose();
}

} // namespace
} // namespace wrapper
