/*
 * Invites the player to join a mailing list, through a button on the main menu and an overlay
 * movie. Both lead to sendEmail(), which opens a prepared message in the mail app. Everything
 * depends on setting "eml": without it no button is made, no movie is loaded and the static entry
 * points return early. The overlay loads in the constructor, and it can be shown only after its
 * two buttons have been found and bound. Game input is stopped while it is up.
 */
#include "wrapper/qmgamewrapper/retention/RetentionManager.h"

#include "runtime/display/Stage.h"
#include "runtime/modules/Loader.h"
#include "runtime/net/Url.h"
#include "runtime/system/Application.h"
#include "wrapper/qmgamewrapper/FileStorage.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/screens/CornerButton.h"
#include "wrapper/qmgamewrapper/screens/DesignSpace.h"
#include "wrapper/qmgamewrapper/screens/GpuFramework.h"
#include "wrapper/qmgamewrapper/screens/MovieSearch.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"
#include "wrapper/qmgamewrapper/tracking/TrackingManager.h"
#include "wrapper/ui/InlineCommand.h"
#include "wrapper/ui/StageButtonAdapter.h"

#include <set>

namespace wrapper {

using namespace runtime;

namespace {

// In design units, for settings that give no "yLocation".
constexpr double DEFAULT_BUTTON_Y = 50;

/// The address of the privacy policy follows.
constexpr char MAIL_BODY[] =
    "With this Android newsletter, you'll be first to learn about our new games and will be able to take advantage of "
    "special promotions available exclusively for subscribers!\n\n"
    "You can unsubscribe at any time through a link in every email.\n\n"
    "By sending this email, you agree to receive our Hidden Object newsletter.\n\n"
    "We respect your privacy, and will never share your information.  Read our Privacy Policy:\n";

std::optional<std::string> emailSetting(std::string_view name) {
    return ALSettings::getSubSetting("eml", name);
}

} // namespace

RetentionManager* RetentionManager::INSTANCE() {
    return ClassDomain::current().findSingle<RetentionManager>();
}

RetentionManager& RetentionManager::getInstance() {
    return single<RetentionManager>();
}

// Source and address come from sub-settings "name" and "list", with "game" and the build's own
// address in their place when absent. Without "eml" the button and the overlay stay null, so
// callers must test useEmail before touching them.
RetentionManager::RetentionManager()
    : useEmail(ALSettings::getSetting("eml").has_value()), signUpSource_(emailSetting("name").value_or("game")),
      listAddress_(emailSetting("list").value_or(buildSetting("newsletterAddress"))) {
    if (!useEmail)
        return;
    emailButton_ = std::make_shared<CornerButton>("emailButton", [this] {
        TrackingManager::trackCustomEvent("EmailOpenedFromMenu");
        sendEmail("fromMenu");
    });
    loadOptIn();
}

RetentionManager::~RetentionManager() = default;

// Only starts the load. Until onOptInLoaded() has run, showOptIn() finds the overlay not ready and
// reports false; after a failed load it stays that way.
void RetentionManager::loadOptIn() {
    optIn_ = std::make_shared<Loader>();
    listeners_ += optIn_->addEventListener(Event::COMPLETE, [this] { onOptInLoaded(); });
    listeners_ += optIn_->addEventListener(ErrorEvent::FAILED,
                                           [] { QMGameWrapper::textDebug("RetentionManager: Error loading overlay"); });
    const std::string movie = DesignSpace::landscape() ? "newsletterSignUp-l" : "newsletterSignUp-p";
    optIn_->load(FileStorage::getFileSource(movie + MODULE_EXTENSION));
}

void RetentionManager::onOptInLoaded() {
    QMGameWrapper::textDebug("RetentionManager: optIn Overlay load complete");
    sizeOptIn();

    // Collects names rather than counting hits, so a button met twice counts once and a size of 2
    // means that both kinds were found.
    std::set<std::string> buttons;
    const auto visit = [&](const DisplayObjectPtr& child, bool) {
        if (bindButton(*child))
            buttons.insert(child->name());
    };
    searchMovie(*optIn_, visit, {.name = "optInOverlay", .everyFirstChild = true});
    // A movie that cannot be answered either way would lock the player out of the game.
    optInReady_ = buttons.size() == 2;
    if (!optInReady_)
        QMGameWrapper::textDebug("RetentionManager: The optIn Overlay lacks a button and will not be shown.");
}

// Gives the two known buttons their commands and returns true for them; other children are left
// alone. The commands capture this manager, so it must outlive the movie's buttons.
bool RetentionManager::bindButton(DisplayObject& child) {
    if (child.name() == "btn_signUp") {
        QMGameWrapper::textDebug("RetentionManager: Found user sign up button.");
        // The overlay closes even when no mail app opens, because sendEmail() catches the standard
        // exceptions that opening may throw.
        const auto signUp = [this] {
            TrackingManager::trackCustomEvent("EmailOpenedFromAd");
            sendEmail("fromAd");
            closeOptIn();
        };
        StageButtonAdapter::bind(child, std::make_shared<InlineCommand>("userSignUp", signUp));
        return true;
    }
    if (child.name() == "btn_noThanks") {
        const auto cancel = [this] {
            TrackingManager::trackCustomEvent("EmailCancelledFromAd");
            closeOptIn();
        };
        StageButtonAdapter::bind(child, std::make_shared<InlineCommand>("userNoThanks", cancel));
        return true;
    }
    return false;
}

void RetentionManager::sizeOptIn() {
    if (DesignSpace::stretch(*optIn_))
        QMGameWrapper::textDebug("RetentionManager:  Scaling overlay.  Scale:" + toText(optIn_->scaleX()));
}

// The first state received creates the manager and so begins loading the overlay. Each state other
// than "main_menu" takes the button away.
void RetentionManager::receiveGameState(std::string_view state) {
    QMGameWrapper::textDebug("RetentionManager: received game state: " + std::string(state));
    RetentionManager& self = getInstance();
    if (!self.useEmail)
        return;
    if (state == "main_menu")
        self.showEmailButton();
    else
        self.emailButton_->removeFromParent();
}

void RetentionManager::showEmailButton() {
    QMGameWrapper::textDebug("RetentionManager: Showing Email Button");
    const auto y = emailSetting("yLocation");
    // The height is in design units: 50 at a vertical scale of 2 gives 100, and a "yLocation" of
    // "30" at 1.5 gives 45.
    emailButton_->setY((y ? toNumber(*y) : DEFAULT_BUTTON_Y) * DesignSpace::scale().y);
    DesignSpace::stretch(*emailButton_);
    emailButton_->show();
}

// The result tells the caller whether the overlay is up. False means that email is off, the advert
// is disabled, or the movie is not ready.
bool RetentionManager::showEmailSignUpAd() {
    RetentionManager& self = getInstance();
    if (!self.useEmail)
        return false;
    // Only the exact text "false" disables the advert; a missing setting leaves it on.
    if (emailSetting("showEmailAd") == "false") {
        QMGameWrapper::textDebug("RetentiondManager: Email Ad Disabled");
        return false;
    }
    QMGameWrapper::textDebug("RetentiondManager: showEmailSignUpAd");
    return self.showOptIn();
}

// When the overlay is already on the stage, input is not stopped a second time, yet the answer is
// still true. This keeps one stopInput() for the one resumeInput() in closeOptIn().
bool RetentionManager::showOptIn() {
    if (optInReady_ && !optIn_->stage()) {
        // Sized again on each showing, so it follows the design space as it is now and not as it
        // was at loading.
        sizeOptIn();
        QMGameWrapper::textDebug("RetentiondManager: stopInput");
        GpuFramework::stopInput();
        Application::current().stage().addChild(optIn_);
    }
    return optInReady_;
}

// Both overlay buttons end here. Leaving out resumeInput() would keep the game without input after
// the overlay has gone.
void RetentionManager::closeOptIn() {
    optIn_->removeFromParent();
    QMGameWrapper::textDebug("RetentionManager: resumeInput");
    GpuFramework::resumeInput();
}

// The source changes only the subject's separator. With the sign-up source "game", "fromMenu"
// gives "Newsletter Sign Up From - game" and anything else gives "Newsletter Sign Up From : game".
void RetentionManager::sendEmail(std::string_view source) const {
    QMGameWrapper::textDebug("RetentionManager: Opening Email");
    const std::string subject = source == "fromMenu" ? "Newsletter Sign Up From - " : "Newsletter Sign Up From : ";
    // The subject and body hold spaces, line breaks and an address, so they are encoded before
    // they join the mailto link.
    const FormFields mail{{"subject", subject + signUpSource_},
                          {"body", MAIL_BODY + buildSetting("privacyPolicyPage")}};
    try {
        Application::current().openLink("mailto:" + listAddress_ + "?" + encodeForm(mail));
        QMGameWrapper::textDebug("RetentionManager: Email should have opened");
    } catch (const std::exception& error) {
        QMGameWrapper::textDebug(std::string("RetentionManager: Email could not be opened: ") + error.what());
    }
}

} // namespace wrapper
