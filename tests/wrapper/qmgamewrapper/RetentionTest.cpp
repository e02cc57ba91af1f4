/*
 * Checks the features that bring players back: the newsletter mail, offered by a main menu button
 * or by an opt-in in place of an ad, push notifications, and the sharing of pictures. Each test
 * starts the app with its own settings, acts for the player through taps, statuses or direct
 * calls, and reads the result from opened links, tracked events, log lines or extension calls. The
 * newsletter's movie has to be loaded before the opt-in can show, which is why begin settles.
 */
#include "runtime/core/values/Object.h"
#include "runtime/imaging/Picture.h"
#include "runtime/net/Url.h"
#include "runtime/storage/Directory.h"
#include "support/Fixtures.h"
#include "wrapper/WrapperTest.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/retention/PushNotificationManager.h"
#include "wrapper/qmgamewrapper/retention/RetentionManager.h"
#include "wrapper/qmgamewrapper/retention/SharingManager.h"

namespace wrapper {
namespace {

using namespace runtime;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class Newsletter : public WrapperTest {
protected:
    void begin(support::AppSetup setup) {
        // Replaces any build settings the caller passed in; only the other parts of the setup are
        // kept.
        setup.buildSettings = {{"newsletterAddress", "news@example.org"},
                               {"privacyPolicyPage", "https://p.example/?a"}};
        start(setup);
        // Gets the loading under way so that settle can finish it. Right after a bare start the
        // opt-in would still answer false.
        RetentionManager::getInstance();
        settle();
    }
};

TEST_F(Newsletter, TheMainMenusButtonOpensThePreparedMail) {
    begin({.settings = {{"eml", "name,Cats & Co;yLocation,80"}, {"stg", "noScaleForced"}}, .landscape = true});
    stage().setScaleMode(ScaleMode::NoScale);
    stage().setViewSize({1024, 1200});
    RetentionManager::receiveGameState("main_menu");
    const auto button = findNamed("emailButton");
    // The view is 1200 high and the landscape design 600, so everything is stretched by 2
    // vertically and yLocation 80 lands at 160.
    EXPECT_EQ(button->y(), 160);
    EXPECT_EQ(button->scaleY(), 2);

    tap(*button);
    ASSERT_THAT(openedLinks, ElementsAre(StartsWith("mailto:news@example.org?subject=")));
    // Works only because the values are encoded: a bare ampersand from the name or a bare question
    // mark from the privacy link would cut the mail short here.
    const FormFields mail = decodeForm(split(openedLinks[0], "?").at(1));
    EXPECT_EQ(mail.at(0).second, "Newsletter Sign Up From - Cats & Co");
    EXPECT_THAT(split(mail.at(1).second, "\n\n"),
                ElementsAre(StartsWith("With this Android"), testing::_, testing::_,
                            testing::EndsWith("information.  Read our Privacy Policy:\nhttps://p.example/?a")));
    EXPECT_THAT(trackedEvents(), ElementsAre("EmailOpenedFromMenu"));

    RetentionManager::receiveGameState("more_games");
    EXPECT_FALSE(button->stage());
}

TEST_F(Newsletter, TheOptInHoldsTheGamesInputUntilItIsAnswered) {
    for (const bool landscape : {false, true}) {
        begin({.settings = {{"eml", "list,own@example.org"}}, .landscape = landscape});
        std::vector<bool> touchable;
        const auto root = std::make_shared<Object>();
        // The property has no getter and a setter that records each value, so the list shows when
        // the game's input was switched off and on.
        root->defineProperty("touchable", {}, [&](const Arguments& given) { touchable.push_back(given[0].toFlag()); });
        QMGameWrapper::instance().usesGpuFramework = true;
        QMGameWrapper::instance().gpuFrameworkReference = std::make_shared<Object>();
        QMGameWrapper::instance().gpuFrameworkReference->defineProperty("currentRoot", [root] { return root; });

        const auto answer = [&](const char* button) {
            EXPECT_TRUE(RetentionManager::showEmailSignUpAd());
            // Asking again while the opt-in shows also answers true but adds no second one: a
            // single tap removes it, and the input is switched off just once.
            EXPECT_TRUE(RetentionManager::showEmailSignUpAd());
            EXPECT_EQ(stage().children().back()->bounds(), QMGameWrapper::instance().originalScreenRect);
            tap(*findNamed(button));
            EXPECT_FALSE(findNamed(button));
        };
        answer("btn_noThanks");
        answer("btn_signUp");
        // The address in the list setting wins over the build setting, and without a name of its
        // own the subject falls back to game.
        EXPECT_THAT(openedLinks, ElementsAre(StartsWith("mailto:own@example.org?subject=" +
                                                        encodeUriComponent("Newsletter Sign Up From : game") + "&")));
        // One pair for each answer: off when the opt-in opens, on again once it is answered either
        // way.
        EXPECT_THAT(touchable, ElementsAre(false, true, false, true));
        EXPECT_THAT(trackedEvents(), ElementsAre("EmailCancelledFromAd", "EmailOpenedFromAd"));

        refuseLinks = true;
        // The opt-in has to close even when the mail link cannot be opened, or the player would be
        // stuck behind it.
        answer("btn_signUp");
        refuseLinks = false;
    }
}

TEST_F(Newsletter, TheAdGoesOnWhenTheOptInIsOffOrUnusable) {
    begin({});
    RetentionManager::receiveGameState("main_menu");
    EXPECT_FALSE(RetentionManager::showEmailSignUpAd());
    EXPECT_EQ(stage().children().size(), 1u);

    begin({.settings = {{"eml", "showEmailAd,false"}}});
    EXPECT_FALSE(RetentionManager::showEmailSignUpAd());

    // Uses start instead of begin, so nothing has settled and the movie is not there yet.
    start({.settings = {{"eml", ""}}});
    EXPECT_FALSE(RetentionManager::showEmailSignUpAd()) << "still loading";

    // A readable movie that lacks the btn_noThanks button counts as unusable, just like one that
    // cannot be read.
    const Bytes oneButton = support::ModuleBuilder().display(R"(<display><clip name="btn_signUp"/></display>)").bytes();
    for (const Bytes& movie : {Bytes("junk"), oneButton}) {
        package("newsletterSignUp-p.qmm", movie);
        begin({.settings = {{"eml", ""}}});
        EXPECT_FALSE(RetentionManager::showEmailSignUpAd());
    }
}

using Push = WrapperTest;

TEST_F(Push, OpensTheLinkOnlyOfANotificationThatThePlayerHasAnswered) {
    start({.buildSettings = {{"pushAppId", "app"}, {"pushSenderNumber", "012"}}});
    auto& push = installExtension(GameThrive::ID);
    push.answer("isSupported", true);
    EXPECT_FALSE(PushNotificationManager().active()) << "notifications are turned off";
    push.answer("areNotificationsAvailable", true);
    EXPECT_TRUE(PushNotificationManager::INSTANCE().active());
    // The inactive manager above started nothing: there is one start in all, and the sender number
    // keeps its leading zero.
    EXPECT_THAT(push.takeCalls(), Contains("start(app,012,true)").Times(1));

    // Builds the payload in which a notification carries its link, nested under customPayload.
    const auto linking = [](const char* link) { return Value::Map{{"customPayload", Value::Map{{"link", link}}}}; };
    push.sendStatus(GameThrive::TOKEN_REGISTERED, "", Value::Map{{"token", "secret"}});
    push.sendStatus(GameThrive::FOREGROUND_NOTIFICATION, "", linking("https://a.example"));
    push.sendStatus(GameThrive::RESUMED_FROM_NOTIFICATION, "", linking("https://b.example"));
    push.sendStatus(GameThrive::RESUMED_FROM_NOTIFICATION);
    push.sendStatus(GameThrive::ALERT_DISMISSED, "", linking("https://c.example"));
    settle();
    // A notification that merely arrives in the foreground opens nothing; resuming from one or
    // dismissing its alert does. The resume without data is passed over.
    EXPECT_THAT(openedLinks, ElementsAre("https://b.example", "https://c.example"));
    // The registered token must not turn up in the log.
    EXPECT_THAT(debugLines, Not(Contains(HasSubstr("secret"))));
}

using Sharing = WrapperTest;

TEST_F(Sharing, EachPictureReplacesTheLastOne) {
    start({.buildSettings = {{"googlePlayStoreSite", "https://store.example"}}});
    auto& share = installExtension(ShareService::ID);
    SharingManager::shareImage(*Picture::create(4, 4), "First", "");
    SharingManager::shareImage(*Picture::create(8, 8), "Title", "Look!");

    const std::string path = *Directory::documents().resolve("image_for_share.jpg");
    // Index 1 is the second share. The store link is added to the message, with the equals sign
    // inside the referrer encoded so that it stays part of that one value.
    EXPECT_EQ(share.takeCalls().at(1), "shareImage(" + path +
                                           ",Title,Look! Play for free - https://store.example/store/apps/details?id="
                                           "air.com.quillmere.tessaroon&referrer=utm_source%3DshareImage)");
    // Both pictures go to the same path, and a width of 8 proves that the second has overwritten
    // the first.
    EXPECT_EQ(Picture::decode(support::readFile(path))->width(), 8);
}

TEST_F(Sharing, APictureThatCannotBeWrittenIsNotShared) {
    start();
    auto& share = installExtension(ShareService::ID);
    // Writing a file below this name turns the picture's own path into a directory, so the picture
    // cannot be saved there.
    Directory::documents().write("image_for_share.jpg/in-the-way", "");
    SharingManager::shareImage(*Picture::create(4, 4), "Title", "");
    EXPECT_THAT(share.calls, IsEmpty());
    EXPECT_THAT(debugLines.back(), HasSubstr("not shared"));
}

} // namespace
} // namespace wrapper
