/*
 * Drives the more-games page, the news view and a plain web view in a real browser widget, against
 * an HTTP server on the loopback interface. A test first gives the server its answers, then opens
 * a view and waits until the widget, the opened links or the server's request log show the
 * outcome. Many of the pages carry scripts that act for the test: they navigate, or report what
 * they see through a request to "/report". The fixture holds the more-games page weakly, so its
 * closing shows as an expired pointer.
 */
#include "runtime/display/input/KeyEvent.h"
#include "runtime/net/Url.h"
#include "runtime/system/Window.h"
#include "runtime/web/WebView.h"
#include "support/Fixtures.h"
#include "support/LoopbackServer.h"
#include "wrapper/WrapperTest.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/context/AppContext.h"
#include "wrapper/qmgamewrapper/promotion/MoreGamesShim.h"
#include "wrapper/qmgamewrapper/promotion/WebViewReviews.h"
#include "wrapper/ui/InlineCommand.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace wrapper {
namespace {

using namespace runtime;
using namespace testing;
using support::LoopbackServer;

constexpr char PAGE[] = "/v/2/amazon/the.game/";

LoopbackServer::Reply html(const std::string& body) {
    return {.body = "<!doctype html><title>Games</title>" + body, .headers = {{"Content-Type", "text/html"}}};
}

/// A page that runs the script once it has loaded.
LoopbackServer::Reply scripted(const std::string& script) {
    // The timer moves the script into a task after the load event, and the async function lets it
    // use await.
    return html("<body><script>onload = () => setTimeout(async () => {" + script + "})</script>");
}

class BrowserTest : public WrapperTest {
protected:
    BrowserTest() {
        // Members are built before this body runs, so the server already has the address that goes
        // into the build settings.
        start({.settings = {{"ctx", "amazon"}}, .buildSettings = {{"moreGamesSite", server.url()}}});
        window = Window::openMain("Test");
    }

    /// The browser's widget while it shows, else null.
    static QWidget* shownBrowser() {
        for (QWidget* widget : QApplication::allWidgets()) {
            // The class is matched by its name, which needs no web engine header here.
            if (widget->inherits("QWebEngineView") && widget->isVisible())
                return widget;
        }
        return nullptr;
    }

    void openMoreGames() {
        // The command looks the page up when it runs, by which time the assignment below has been
        // made. It holds no strong reference that would keep the page alive.
        const auto close = std::make_shared<InlineCommand>("Close", [this] { page.lock()->removeFromParent(); });
        page = stage().addChild(
            std::make_shared<MoreGamesShim>(Rect{0, 0, 600, 1024}, close, QMGameWrapper::instance().ctx, "the.game"));
    }

    /// The query of the last request that the page has made to "/report".
    std::string lastReport() const {
        const auto reports = server.requestsTo("/report");
        // For the target "/report?400x300" this gives "400x300".
        return reports.empty() ? "" : split(reports.back().target, "?").back();
    }

    // Members are destroyed in reverse order, so the window goes before the server that its pages
    // load from.
    LoopbackServer server;
    std::unique_ptr<Window> window;
    std::weak_ptr<MoreGamesShim> page;
};

TEST_F(BrowserTest, MoreGamesShowsItsPageAfterARedirect) {
    server.answer(PAGE, {.status = 302, .headers = {{"Location", "/moved"}}});
    server.answer("/moved", html("<iframe src='/frame'></iframe>"));
    openMoreGames();
    waitUntil(shownBrowser);

    EXPECT_THAT(debugLines,
                IsSupersetOf(std::vector<std::string>{"load complete with page title:Games",
                                                      "load complete with location:" + server.url() + "/moved"}));
    // The frame's address differs from the page's own, yet it loads in place and is not handed to
    // the link opener.
    EXPECT_THAT(server.requestsTo("/frame"), SizeIs(1));
    EXPECT_THAT(openedLinks, IsEmpty());
    page.lock()->removeFromParent();
    EXPECT_FALSE(shownBrowser());
}

TEST_F(BrowserTest, MoreGamesHandsEveryOtherAddressToTheLinkOpener) {
    // The first link lies on the page's own server, so a shared host is not enough to keep a
    // navigation inside the view. Its "%20" must also reach the opener undecoded.
    for (const std::string& link : {server.url() + "/Other?a=b%20c", std::string("nookdetails://2940043"),
                                    std::string("market://details?id=a.B"), std::string("appworld://close")}) {
        server.answer(PAGE, html("<script>location = '" + link + "'</script>"));
        openedLinks.clear();
        openMoreGames();
        // Waiting for the widget as well shows that handing a link over leaves the page open.
        waitUntil([&] { return shownBrowser() && !openedLinks.empty(); });
        EXPECT_THAT(openedLinks, ElementsAre(link));
        page.lock()->removeFromParent();
    }
    EXPECT_THAT(server.requestsTo("/Other"), IsEmpty());
    EXPECT_THAT(debugLines, Not(Contains("load error on more games page.")));
}

TEST_F(BrowserTest, MoreGamesClosesByEachOfItsCloseAddresses) {
    // Capitals and a closing slash make no difference, and the "wrapper" scheme works like "http".
    for (const std::string address : {"http://wrapper.close", "HTTP://WRAPPER.CLOSE/", "Wrapper://Close/"}) {
        server.answer(PAGE, scripted("location = '" + address + "'"));
        openMoreGames();
        waitUntil([&] { return page.expired(); });
        EXPECT_FALSE(shownBrowser());
    }
    EXPECT_THAT(openedLinks, IsEmpty());
}

TEST_F(BrowserTest, MoreGamesSaysWhenItsPageDoesNotLoad) {
    server.answer(PAGE, {.body = "Trouble", .status = 500});
    // The three sites fail in different ways: an answer with status 500, a refused connection and
    // an address that cannot be parsed. The last two do not reach the server, so its answer
    // matters for the first alone.
    for (const std::string& site : {server.url(), LoopbackServer::refusingUrl(), std::string("http://[")}) {
        QMGameWrapper::instance().ctx->moreGamesBaseURL = site;
        openMoreGames();
        waitUntil([&] { return !findText("Loading..."); });
        EXPECT_THAT(visibleTexts(), ElementsAre(StartsWith("This feature requires"))) << site;
        EXPECT_FALSE(shownBrowser());
        // A tap on the message closes the page, which also clears the stage for the next site.
        tap({5, 5});
        EXPECT_TRUE(page.expired());
    }
}

TEST_F(BrowserTest, TheNewsStaysHiddenUntilShownAndReloadsOnlyItself) {
    // The first load sets a flag in the session storage and navigates to its own address. The
    // second finds the flag and goes to the other scheme. This gives two requests for "/news" and
    // one opened link.
    server.answer("/news", scripted("if (sessionStorage.again) location = 'nookdetails://1/a';"
                                    "else { sessionStorage.again = 1; location = '/news' }"));
    WebViewReviews news(stage(), {10, 20, 300, 200}, QMGameWrapper::instance().ctx->urlHandler, server.url() + "/news");
    news.hide();
    // The view is already hidden here, so its page must load and run scripts without being shown.
    waitUntil([&] { return !openedLinks.empty(); });
    EXPECT_THAT(openedLinks, ElementsAre("nookdetails://1/a"));
    EXPECT_THAT(server.requestsTo("/news"), SizeIs(2));
    EXPECT_FALSE(shownBrowser());

    news.show();
    waitUntil(shownBrowser);
    news.hide();
    EXPECT_FALSE(shownBrowser());
}

TEST_F(BrowserTest, AViewFollowsTheStagesScaling) {
    server.answer("/", scripted("setInterval(() => fetch(`/report?${innerWidth}x${innerHeight}`), 50)"));
    WebView view(stage(), {100, 200, 400, 300});
    view.load(server.url());
    view.setVisible(true);

    // The first size halves the view's rectangle: 100, 200, 400, 300 becomes 50, 100, 200, 150.
    // The second keeps its scale and moves it 100 to the right. The page must measure 400x300 in
    // both cases, so its content scales with the view.
    for (const auto& [size, area] :
         {std::pair{Size{300, 512}, QRect(50, 100, 200, 150)}, {Size{800, 1024}, QRect(200, 200, 400, 300)}}) {
        stage().setViewSize(size);
        waitUntil([&] {
            frames();
            return shownBrowser() && shownBrowser()->geometry() == area;
        });
        // Both sizes expect the same report, so one left from the first would satisfy the second.
        // Counting the earlier requests makes the wait depend on a newer one.
        const auto earlier = server.requestsTo("/report").size();
        waitUntil([&] {
            frames();
            return server.requestsTo("/report").size() > earlier && lastReport() == "400x300";
        });
    }
}

TEST_F(BrowserTest, APageReachesNeitherLocalFilesNorTheBackKey) {
    const std::string secret = dataDirectory() + "/secret.png";
    // This is a real picture of one pixel, so decoding it would succeed if the page could read the
    // file.
    support::writeFile(secret, support::pngBytes(1, 1, 0xFFFF0000));
    // The script turns either result of an attempt into a word, so the report is sent even when
    // both are refused. It also cancels key presses, to show below that a page cannot keep the
    // back key to itself.
    server.answer(PAGE, scripted("const file = '" + fileUrl(secret) + R"(';
        onkeydown = event => event.preventDefault();
        alert('This must not stop anything');
        const tried = attempt => attempt.then(() => 'read', () => 'refused');
        const picture = Object.assign(new Image(), {src: file});
        try { location = file } catch {}
        fetch(`/report?${await tried(fetch(file, {mode: 'no-cors'}))},${await tried(picture.decode())}`);)"));
    openMoreGames();
    waitUntil([&] { return shownBrowser() && !lastReport().empty(); });
    EXPECT_EQ(lastReport(), "refused,refused");
    EXPECT_THAT(openedLinks, IsEmpty());

    const Handle back = app().addEventListener(KeyEvent::DOWN, [&](KeyEvent& key) {
        key.preventDefault();
        if (key.keyCode == Key::BACK)
            page.lock()->removeFromParent();
    });
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The focus proxy is the widget inside the view that takes its key input. The event goes
    // through the browser's own handling and must still reach the app as Key::BACK.
    QApplication::sendEvent(shownBrowser()->focusProxy(), &escape);
    waitUntil([&] { return page.expired(); });
}

} // namespace
} // namespace wrapper
