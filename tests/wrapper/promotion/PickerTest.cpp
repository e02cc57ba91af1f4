/*
 * Drives the picker, the start screen from which games are launched, through real taps, keys and
 * rendered pixels. Each test describes a picker as display markup, packages it as combopicker.qmm
 * and lets a MultiAppController load it; the names of the clips decide what they do. The game
 * itself is a stub that records the messages the wrapper sends it, so tests can follow control
 * from picker to game and back. Setup order matters: files are packaged and settings merged before
 * the start, and the picker only appears once time is advanced.
 */
#include "runtime/core/values/Object.h"
#include "runtime/display/input/KeyEvent.h"
#include "runtime/storage/LocalStore.h"
#include "runtime/text/TextField.h"
#include "support/Fixtures.h"
#include "support/LoopbackServer.h"
#include "wrapper/WrapperTest.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/context/AppContext.h"
#include "wrapper/qmgamewrapper/hosting/GameWrapper.h"
#include "wrapper/qmgamewrapper/picker/MultiAppController.h"

namespace wrapper {
namespace {

using namespace runtime;
using namespace testing;
using support::ModuleBuilder;

constexpr Rgb RED = 0xFF0000;
constexpr Rgb GREEN = 0x00FF00;
constexpr char NO_NEWS[] = "Please check your internet connection.";

// Slots are 50 wide and buttons 40, so neighbours never overlap: slot 2 covers x 100 to 140. A tap
// aimed at one button can't hit the next.
std::string button(const std::string& name, int slot) {
    return "<clip name='" + name + "' x='" + std::to_string(slot * 50) +
           "' y='900'><rect width='40' height='40'/></clip>";
}

Bytes pickerOf(const std::string& children) {
    return ModuleBuilder().display("<display>" + children + "</display>").bytes();
}

// Both areas are transparent placeholders, so any colour or text seen there was put there by the
// wrapper. The fractional x of 9.5 is deliberate input for the check of where the advert's first
// pixel lands.
const std::string PROMOTION = "<rect name='content_ad300x250_x' x='9.5' y='10' width='300' height='250' alpha='0'/>"
                              "<rect name='content_webview_news' y='400' width='600' height='200' alpha='0'/>";

class PickerTest : public WrapperTest {
protected:
    PickerTest() {
        package("ads/adverts-ark.xml", "<adverts><advert imageUrl='red'/><advert imageUrl='green'/></adverts>");
        package("red", support::pngBytes(300, 250, 0xFF000000 | RED));
        package("green", support::pngBytes(300, 250, 0xFF000000 | GREEN));
        package("first.qmm", ModuleBuilder().set("program", "game").bytes());
    }

    // Stops right after the controller starts, before any time passes, so a test can still change
    // the stage or the packaged files before the picker loads.
    void launch(const std::string& children, support::AppSetup setup = {}) {
        package("combopicker.qmm", pickerOf(children));
        // Inserting keeps keys that are already present, so a test that passes its own "ctx"
        // overrides "ark".
        setup.settings.insert({{"ctx", "ark"}, {"mod", "multi"}});
        start(setup);
        app().addProgram("game", [this] { return startGame(); });
        QMGameWrapper& root = QMGameWrapper::instance();
        root.ctx->skipSplash = true;
        root.appController = std::make_shared<MultiAppController>(stage(), root.originalScreenRect, root.ctx);
        root.appController->start();
    }

    // Launches and lets half a second pass, which is enough for a packaged picker to be on screen.
    void show(const std::string& children, support::AppSetup setup = {}) {
        launch(children, std::move(setup));
        advance(500);
    }

    // Stands in for the program inside first.qmm. It exports an object under the API's class name
    // in the current domain, where the wrapper finds it, and returns a sprite named "game" that
    // tests look for to tell whether the game is showing.
    SpritePtr startGame() {
        const auto api = std::make_shared<Object>();
        for (const char* property : {"platform", "playerName", "wrapperAPI"})
            api->defineProperty(
                property, [] {}, [] {});
        // The getter reads the fixture's field on every call, so a test can change the answer
        // while the game is running.
        api->defineProperty("gameHandlesBackButton", [this] { return gameTakesBackKey; });
        api->defineMethod("__containerReady", [] {});
        api->defineMethod("__onContainerMessage", [this](const Arguments& args) { messages.push_back(args.text(0)); });
        ClassDomain::current().exportClass("com.quillmere.qmgameapi.QMGameAPI", api);
        const auto root = std::make_shared<Sprite>();
        root->setName("game");
        return root;
    }

    // Plays a call made by the running game. It needs a current GameWrapper, and settles so that
    // the effects are visible to the next check.
    void command(const std::string& name, const Arguments& args = {}) {
        GameWrapper::current()->onGameApiEvent(name, "first", args);
        settle();
    }

    // A failed assertion here leaves only this helper, not the calling test, which carries on
    // without the tap.
    void tapNamed(const std::string& name) {
        const DisplayObjectPtr object = findNamed(name);
        ASSERT_TRUE(object) << name;
        tap(*object);
    }

    // Samples the first whole pixel inside the placeholder, which starts at 9.5. The result is 0
    // when no advert is drawn.
    Rgb advert() { return pixel(10, 10); }

    bool gameTakesBackKey = false;
    std::vector<std::string> messages;
};

TEST_F(PickerTest, PagesBringTheirOwnAdvertAndNews) {
    show("<clip name='page_1'>" + PROMOTION + "</clip><clip name='page_2' visible='false'>" +
         button("btn_showpage_1", 0) + "</clip>" + button("btn_showpage_2_x", 1) + button("btn_showpage_9", 2) +
         button("btn_showNextAd", 3));
    // Only page_1 holds placeholders and is visible, so one rotator and one newsfeed are expected
    // although the picker has two pages.
    EXPECT_THAT(traces, Contains("Creating ad rotator..").Times(1));
    EXPECT_THAT(traces, Contains("Opening newsfeed to /newsfeed/ark/news").Times(1));
    // With x at 9.5, column 9 stays empty and column 10 is red: the advert is snapped to the next
    // whole pixel.
    EXPECT_THAT((std::vector{pixel(9, 10), advert()}), ElementsAre(0, RED));

    // There is no page_9, so this tap must leave page_1 and its advert in place for the next one.
    tapNamed("btn_showpage_9");
    tapNamed("btn_showNextAd");
    EXPECT_EQ(advert(), GREEN);
    EXPECT_TRUE(findText(NO_NEWS));

    // The trailing "_x" doesn't matter: the number after "showpage" picks the page. Page 2 has no
    // placeholders, so advert and news both go.
    tapNamed("btn_showpage_2_x");
    EXPECT_FALSE(findNamed("page_1")->visible());
    EXPECT_EQ(advert(), 0u);
    EXPECT_FALSE(findText(NO_NEWS));

    tapNamed("btn_showpage_1");
    EXPECT_FALSE(findNamed("page_2")->visible());
    // Green was showing when the page was left, yet it comes back with red.
    EXPECT_EQ(advert(), RED);
    EXPECT_TRUE(findText(NO_NEWS));
}

TEST_F(PickerTest, ComplainsOfBadNamesAndGoesOn) {
    // Each name starts like a known command but lacks a part it needs, such as the page number or
    // the game's name.
    const std::vector<std::string> bad{"content",      "content_ad300x250",     "btn",
                                       "btn_showpage", "btn_moregamescategory", "btn_openapppurchasepage",
                                       "btn_loadgame"};
    std::string children = "<clip name='page_0' visible='false'>" + PROMOTION + "</clip><clip name='content_webview'/>";
    for (const std::string& name : bad)
        children += "<clip name='" + name + "'/>";
    show(children + button("btn_quit", 0));

    for (const std::string& name : bad)
        EXPECT_THAT(traces, Contains(StartsWith("Error: " + name + " is "))) << name;
    // Seven bad names must give exactly seven errors, which also proves that page_0 and the bare
    // content_webview raise none.
    EXPECT_THAT(traces, Contains(StartsWith("Error: ")).Times(static_cast<int>(bad.size())));
    EXPECT_EQ(advert(), 0u);
    EXPECT_FALSE(findText(NO_NEWS));
    // A working button after all the bad ones shows that the errors did not stop the picker from
    // wiring the rest.
    tapNamed("btn_quit");
    EXPECT_TRUE(app().exitStatus());
}

TEST_F(PickerTest, KeepsThePlayersNameAndShowsADeveloperTheDeviceId) {
    const std::string fields =
        "<text name='txt_playerName' width='300' editable='true'/><text name='txt_deviceId' y='200'/>";
    // Replaces the whole name as a player would: tap to focus, select all, delete, type. The field
    // keeps the focus, so more typing appends, and an empty name leaves it blank.
    const auto rename = [&](const std::string& name) {
        const auto field = std::dynamic_pointer_cast<TextField>(findNamed("txt_playerName"));
        tap(*field);
        field->setSelection(0, field->length());
        press(Key::DELETE);
        type(name);
    };
    const support::AppSetup setup{.buildSettings = {{"developerName", "dev.name"}}};
    show(fields, setup);
    EXPECT_THAT(visibleTexts(), ElementsAre("Welcome Player"));
    // The greeting is only shown while the field is not being edited; focusing it leaves the bare
    // name.
    tapNamed("txt_playerName");
    EXPECT_THAT(visibleTexts(), ElementsAre("Player"));

    rename("Dev.NAME");
    // The typed name matches the developerName setting regardless of case, which reveals the
    // device id, here "unknown". One more letter breaks the match and hides it again.
    EXPECT_THAT(visibleTexts(), ElementsAre("Dev.NAME", "unknown"));
    type("s");
    // Tapping away from the field ends the edit, which brings the greeting back and keeps the name
    // for the next launch.
    tap({500, 900});
    EXPECT_THAT(visibleTexts(), ElementsAre("Welcome Dev.NAMEs"));

    show(fields, setup);
    EXPECT_THAT(visibleTexts(), ElementsAre("Welcome Dev.NAMEs"));
    rename("");
    tap({500, 900});
    // An empty name is not stored; the default takes its place.
    EXPECT_EQ(LocalStore::open("sel_name")->get("name"), "Player");
}

TEST_F(PickerTest, OpensOnlyDirectStoreLinks) {
    package("directLinks.xml",
            "<directLinks><samsung><link name='known' uri='samsungapps://1'/></samsung></directLinks>");
    show(button("btn_openapppurchasepage_known", 0) + button("btn_openapppurchasepage_other", 1),
         {.settings = {{"ctx", "samsung"}}});
    // No link is listed under "other", so this tap opens nothing. The known one is tapped second
    // to prove that the picker still responds.
    tapNamed("btn_openapppurchasepage_other");
    tapNamed("btn_openapppurchasepage_known");
    EXPECT_THAT(openedLinks, ElementsAre("samsungapps://1"));
}

TEST_F(PickerTest, ReportsStatesToTheOverlaysAlone) {
    show("<clip name='event_reportGameState_mainMenu'/><clip name='event_other_playing'/>");
    // The two event clips must cause a single overlay check: "mainMenu" is translated to
    // "main_menu", and the clip without "reportGameState" is ignored.
    EXPECT_THAT(debugLines, Contains(StartsWith("Check overlay with location of:")).Times(1));
    EXPECT_THAT(debugLines, Contains("Check overlay with location of:main_menu"));
    EXPECT_THAT(debugLines, Each(Not(StartsWith("Game state is:"))));
}

TEST_F(PickerTest, MoreGamesCoversTheNewsAndTakesTheBackKey) {
    show(PROMOTION + button("btn_moregamescategory_puzzle", 0));
    tapNamed("btn_moregamescategory_puzzle");
    EXPECT_FALSE(findText(NO_NEWS));
    EXPECT_NE(advert(), RED);

    // With the page open, Back closes just the page: the application stays active and the picker's
    // advert and news return.
    press(Key::BACK);
    EXPECT_TRUE(app().active());
    EXPECT_TRUE(findText(NO_NEWS));
    EXPECT_EQ(advert(), RED);

    // A base passed in the call is used for the address, so no moreGamesSite setting is needed
    // here.
    QMGameWrapper::instance().appController->showMoreGames("", "http://second");
    EXPECT_THAT(debugLines, Contains(StartsWith("MoreGames URL: http://second/v/2/ark/")));
}

TEST_F(PickerTest, ComesBackAsItWasWhenTheGameEnds) {
    show(PROMOTION + button("btn_loadgame_first", 0));
    tapNamed("btn_loadgame_first");
    EXPECT_TRUE(findNamed("game"));
    EXPECT_FALSE(findNamed("btn_loadgame_first") || findText(NO_NEWS) || advert() != 0);

    // The x of 200.7 is cut to 200, not rounded to 201: column 199 is empty and column 200 already
    // red.
    command("qmShowAd", {200.7, 600});
    EXPECT_THAT((std::vector{pixel(199, 600), pixel(200, 600)}), ElementsAre(0, RED));
    command("qmShowNextAd");
    EXPECT_EQ(pixel(200, 600), GREEN);

    // Changes the mode as a game might, so that ShowAll after quitting can only come from the
    // picker restoring it.
    stage().setScaleMode(ScaleMode::ExactFit);
    command("qmRequestQuitGame");
    EXPECT_FALSE(findNamed("game"));
    EXPECT_EQ(pixel(200, 600), 0u);
    EXPECT_EQ(stage().scaleMode(), ScaleMode::ShowAll);
    // The picker showed red before the game ran; it returns with green, the advert the game had
    // moved on to.
    EXPECT_EQ(advert(), GREEN);
    EXPECT_TRUE(findText(NO_NEWS));
}

TEST_F(PickerTest, TheBackKeyGoesToTheGameThenToThePickerThenToTheSystem) {
    show(button("btn_loadgame_first", 0) + button("btn_loadgame_missing", 1));
    // No missing.qmm is packaged. After the failed load, Back has to lead to a picker that can
    // still start the other game.
    tapNamed("btn_loadgame_missing");
    press(Key::BACK);
    tapNamed("btn_loadgame_first");

    // Three outcomes follow in turn: a game that claims the key is merely told, one that doesn't
    // is quit in favour of the picker, and at the picker the key leaves the application.
    gameTakesBackKey = true;
    press(Key::BACK);
    EXPECT_EQ(messages.back(), "qmUserPressedBackButton");

    gameTakesBackKey = false;
    press(Key::BACK);
    EXPECT_EQ(messages.back(), "qmwGameQuitting");
    EXPECT_TRUE(findNamed("btn_loadgame_first") && app().active());

    press(Key::BACK);
    EXPECT_FALSE(app().active());
}

TEST_F(PickerTest, IsPlacedByTheStagesSizeAndItsSettings) {
    // A height of 1004 gives the unscaled layout shifted up by 10, while 1003 stretches instead.
    // With noScaleForced, "cox" and "coy" multiply the size, so 100x100 becomes 200x300. With
    // "csc" the factors are 0.5 and 1.5, which equal 512/1024 and 900/600.
    const struct {
        std::map<std::string, std::string> settings;
        Size stage;
        Rect placed;
        ScaleMode mode;
    } cases[] = {
        {{}, {600, 1004}, {0, -10, 100, 100}, ScaleMode::NoScale},
        {{}, {600, 1003}, {0, 0, 100, 100}, ScaleMode::ExactFit},
        {{{"stg", "noScaleForced"}, {"cox", "2"}, {"coy", "3"}}, {512, 900}, {0, 0, 200, 300}, ScaleMode::NoScale},
        {{{"stg", "noScaleForced"}, {"csc", "true"}}, {512, 900}, {0, 0, 50, 150}, ScaleMode::NoScale},
    };
    for (const auto& test : cases) {
        launch("<rect width='100' height='100'/>", {.settings = test.settings});
        // Set between launch and the first advance, because the picker is placed while that time
        // passes. Starting from NoScale means ExactFit must have been set by the picker.
        stage().setScaleMode(ScaleMode::NoScale);
        stage().setViewSize(test.stage);
        advance(500);
        EXPECT_EQ(stage().children().front()->bounds(), test.placed);
        EXPECT_EQ(stage().scaleMode(), test.mode);
    }
}

TEST_F(PickerTest, WaitsForTheDailyFilesWhichReplaceThePackagedOnes) {
    support::LoopbackServer server;
    server.answer("/daily_level/gmd/", {"<files><file name='combopicker.qmm' md5='2'/></files>"});
    server.answer("/daily_level/gmd/combopicker.qmm", {pickerOf("<text>Downloaded</text>")});
    show("<text>Packaged</text>", {.settings = {{"dup", ""}}, .buildSettings = {{"gameDataServer", server.url()}}});
    // The checksum file marks the download as stored. Until then the screen stays empty, although
    // the packaged picker was available all along.
    waitUntil([&] { return !support::readFile(dataDirectory() + "/storage/combopicker.qmm.md5").empty(); });
    EXPECT_THAT(visibleTexts(), IsEmpty());

    frames();
    EXPECT_THAT(visibleTexts(), ElementsAre("Downloaded"));
}

TEST_F(PickerTest, NamesAPickerThatDoesNotLoadAndFallsBackFromADownloadedOne) {
    // An unreadable copy in storage must not block the start: the packaged picker is shown
    // instead.
    support::writeFile(dataDirectory() + "/storage/combopicker.qmm", "rubbish");
    show("<text>Packaged</text>");
    settle();
    EXPECT_THAT(visibleTexts(), ElementsAre("Packaged"));

    // launch packages a valid picker of its own, so the broken one can only be put in place
    // afterwards, before time advances and the file is read. The log is cleared to count just this
    // load's lines.
    launch("");
    package("combopicker.qmm", "rubbish");
    deviceLog.clear();
    advance(1000);
    EXPECT_THAT(deviceLog, Contains(StartsWith("Downloads: file://")).Times(1));
    EXPECT_THAT(deviceLog, Contains(HasSubstr("could not load picker 'combopicker.qmm'")).Times(1));
}

} // namespace
} // namespace wrapper
