/*
 * Hands achievements to the Lootsie extension from three sources: an endless timer, the
 * "level_end" state and the game's own grants. The constructor runs initialize(), which sets up
 * the extension, starts the timer and builds the store button. The button then follows the game
 * state, shown in the main menu and taken away in any other.
 */
#include "wrapper/qmgamewrapper/gameservices/LootsieService.h"

#include "runtime/core/Text.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/gameservices/StoreButton.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"

#include <charconv>

namespace wrapper {

using namespace runtime;

namespace {

double awardInterval() {
    const std::string setting = trim(ALSettings::getSubSetting("lts", "timer").value_or(""));
    // Stays 0 when from_chars finds no number or one too large, so text, an empty setting and an
    // overflow all give the default, as do 0 and negatives. "90000" gives 90 seconds, but parsing
    // stops at the first non-digit, so "90s" gives 90 milliseconds.
    std::int64_t interval = 0;
    std::from_chars(setting.data(), setting.data() + setting.size(), interval);
    if (interval <= 0)
        return LootsieService::TIMER_DELAY;
    QMGameWrapper::textDebug("Timer override: " + setting);
    return static_cast<double>(interval);
}

} // namespace

LootsieService::LootsieService() {
    QMGameWrapper::textDebug("Creating Lootsie Game Service");
    initialize();
}

void LootsieService::initialize() {
    const auto appId = ALSettings::getSubSetting("lts", "id");
    QMGameWrapper::textDebug("Init Lootsie: " + Value(appId).toText());
    extension_.init(appId);
    if (const auto location = ALSettings::getSubSetting("lts", "location"))
        QMGameWrapper::textDebug("Display at location: " + *location);

    awardTimer_.emplace(awardInterval(), Timer::ENDLESS, [this] {
        QMGameWrapper::textDebug("Lootsie:: onTimer - award achievement");
        extension_.awardAchievement("timer");
    });
    awardTimer_->start();

    // The callback reaches the button through `this`; capturing the shared pointer itself would
    // make the button own itself.
    button_ = std::make_shared<StoreButton>("lootsieOverlay", [this] {
        button_->setBadge(0);
        QMGameWrapper::textDebug("Lootsie: Opening Web View");
        extension_.showWebView();
    });
    button_->setBadge(1);
}

// Relies on awardTimer_ being filled, which the constructor ensures through initialize().
void LootsieService::toggleTimer(bool on) {
    if (on)
        awardTimer_->start();
    else
        awardTimer_->stop();
}

// Opens the same view as the button but leaves the badge as it is.
void LootsieService::displayAchievements() {
    extension_.showWebView();
}

void LootsieService::grantAchievement(const std::string& id) {
    QMGameWrapper::textDebug("Lootsie:: grantAchievement - " + id);
    extension_.awardAchievement(id);
}

void LootsieService::receiveGameState(const std::string& state) {
    // No return here: "level_end" earns its award and then goes on to the last branch, which
    // removes the button.
    if (state == "level_end") {
        QMGameWrapper::textDebug("Lootsie:: receiveGameState - award levelComplete");
        extension_.awardAchievement("levelComplete");
    }
    QMGameWrapper::textDebug("Lootsie: received game state: " + state);
    if (state == "main_menu") {
        button_->setBadge(1);
        button_->show();
    } else {
        button_->removeFromParent();
    }
}

} // namespace wrapper
