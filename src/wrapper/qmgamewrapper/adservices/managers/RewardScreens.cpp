/*
 * Loads the three movies, finds their text fields and buttons by child name, and lays a movie over
 * the game on demand. The movies load independently, and each one that arrives is scaled, searched
 * and filled with the current offer. show() stops the game's input and close() resumes it, while
 * removeOptIn() leaves it stopped so that the outcome can follow. An outcome movie goes away by
 * its button or by the timer.
 */
#include "wrapper/qmgamewrapper/adservices/managers/RewardScreens.h"

#include "runtime/core/Text.h"
#include "runtime/core/events/ErrorEvent.h"
#include "runtime/core/time/Scheduler.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/modules/Module.h"
#include "runtime/system/Application.h"
#include "runtime/text/TextField.h"
#include "wrapper/qmgamewrapper/FileStorage.h"
#include "wrapper/qmgamewrapper/adservices/AdServices.h"
#include "wrapper/qmgamewrapper/screens/DesignSpace.h"
#include "wrapper/qmgamewrapper/screens/GpuFramework.h"
#include "wrapper/qmgamewrapper/screens/MovieSearch.h"
#include "wrapper/ui/InlineCommand.h"
#include "wrapper/ui/StageButtonAdapter.h"

namespace wrapper {

using namespace runtime;

namespace {

// In milliseconds.
constexpr double CLOSE_DELAY = 10000;
constexpr char CANCEL_BUTTON[] = "btn_cancel";

// Holds a pointer to the member, not its text, so each update reads the offer as it is then.
struct TextSlot {
    std::string_view childName;
    std::string VideoOffer::*text;
};

// The position here is also the index into textFields_, so both arrays must keep the same length.
constexpr std::array<TextSlot, 3> TEXT_SLOTS{{
    {"achievementText", &VideoOffer::videoTitle},
    {"rewardText", &VideoOffer::bonusOffer},
    {"finalRewardText", &VideoOffer::bonusConfirmation},
}};

} // namespace

RewardScreens::RewardScreens(const VideoOffer& offer, std::function<void()> onClaim, std::function<void()> onCancel)
    : offer_(offer), onClaim_(std::move(onClaim)), onCancel_(std::move(onCancel)) {}

void RewardScreens::loadMovies() {
    load(rewardFailureOverlay_, "rewardFailure");
    load(rewardSuccessOverlay_, "rewardSuccess");
    load(optInOverlay_, "brandOptIn");
}

void RewardScreens::load(Movie& movie, const std::string& name) {
    // The orientation is read once, at loading: "rewardFailure" becomes "rewardFailure-l" in
    // landscape and "rewardFailure-p" otherwise, plus the extension.
    FileSource source = FileStorage::getFileSource(name + (DesignSpace::landscape() ? "-l" : "-p") + MODULE_EXTENSION);
    if (&movie == &rewardFailureOverlay_ && !DesignSpace::landscape())
        ads::log("Loading:" + source.address());
    // Both listeners are added before load() starts, so neither result can be missed. They refer
    // to a member of this object, which cannot be copied.
    handles_ += movie.loader->addEventListener(Event::COMPLETE, [this, &movie] { onLoaded(movie); });
    // A failed movie keeps `loaded` false, which canShowOptIn() and showOutcome() check.
    handles_ += movie.loader->addEventListener(ErrorEvent::FAILED, [] { ads::log("Error loading overlay"); });
    // Most runs show none of the three, whose pictures come to 7 MiB.
    movie.loader->load(std::move(source), {.decoding = Decoding::OnFirstUse});
}

void RewardScreens::onLoaded(Movie& movie) {
    movie.loaded = true;
    scale(movie);
    searchMovie(*movie.loader, [&](const DisplayObjectPtr& child, bool) { adoptChild(movie, child); });
    // Offers set before this movie arrived found no fields to fill, so the texts are written again
    // now.
    updateTexts();
}

// Each child is compared with all the names, whichever movie it belongs to.
void RewardScreens::adoptChild(Movie& movie, const DisplayObjectPtr& child) {
    if (const auto field = std::dynamic_pointer_cast<TextField>(child)) {
        for (std::size_t slot = 0; slot < TEXT_SLOTS.size(); ++slot) {
            if (field->name() == TEXT_SLOTS[slot].childName)
                textFields_[slot] = field;
        }
    }

    const auto bind = [&](std::string_view childName, const char* label, auto action) {
        if (child->name() == childName)
            StageButtonAdapter::bind(*child, std::make_shared<InlineCommand>(label, action));
    };
    bind("btn_claimReward", "userOptIn", onClaim_);
    bind(CANCEL_BUTTON, "userCancel", onCancel_);
    bind("btn_closeConfirmation", "closeConfirmation", [this] { close(rewardSuccessOverlay_); });
    bind("btn_closeFailure", "closeFailure", [this] { close(rewardFailureOverlay_); });
    // Adds up over the children: once the cancel button is found, later children do not reset it.
    movie.closable |= child->name() == CANCEL_BUTTON;
}

void RewardScreens::updateTexts() {
    for (std::size_t slot = 0; slot < TEXT_SLOTS.size(); ++slot) {
        // A slot stays empty until a movie with that field has loaded.
        if (textFields_[slot])
            textFields_[slot]->setText(offer_.*TEXT_SLOTS[slot].text);
    }
}

void RewardScreens::showOptIn() {
    // If it is already showing, a second call neither rewinds it nor stops input again.
    if (optInOverlay_.loader->stage())
        return;
    scale(optInOverlay_);
    // Rewinds the movie, which may have been played before. Content that is not a Clip gives null
    // and is shown as it is.
    if (const auto timeline = std::dynamic_pointer_cast<Clip>(optInOverlay_.loader->content()))
        timeline->gotoAndStop(1);
    show(optInOverlay_);
}

void RewardScreens::closeOptIn() {
    close(optInOverlay_);
}

void RewardScreens::removeOptIn() {
    optInOverlay_.loader->removeFromParent();
}

void RewardScreens::showOutcome(Outcome outcome) {
    const Movie& movie = outcome == Outcome::Success ? rewardSuccessOverlay_ : rewardFailureOverlay_;
    if (!movie.loaded) {
        // Input may still be stopped from the opt-in, and without a movie there is no button or
        // timer to give it back.
        GpuFramework::resumeInput();
        return;
    }
    scale(movie);
    // The movie already showing has its timer running, so no second one is started.
    if (movie.loader->stage())
        return;
    show(movie);
    handles_ += delayedCall(CLOSE_DELAY, [this] { onCloseTimer(); });
}

// The timer does not know which outcome started it, so it closes both; close() passes over a movie
// that is not on the stage.
void RewardScreens::onCloseTimer() {
    ads::log("RewardAdManager: Closing Overlays from Timer");
    close(rewardSuccessOverlay_);
    close(rewardFailureOverlay_);
    GpuFramework::resumeInput();
}

void RewardScreens::scale(const Movie& movie) {
    if (DesignSpace::stretch(*movie.loader))
        ads::log("RewardAdManager: Scaling overlay.  Scale:" + toText(movie.loader->scaleX()));
}

void RewardScreens::show(const Movie& movie) {
    GpuFramework::stopInput();
    Application::current().stage().addChild(movie.loader);
}

void RewardScreens::close(const Movie& movie) {
    // Returns before input is resumed, so closing a movie that is not showing has no effect on
    // input.
    if (!movie.loader->stage())
        return;
    movie.loader->removeFromParent();
    GpuFramework::resumeInput();
}

} // namespace wrapper
