#pragma once

#include "runtime/core/Handle.h"
#include "runtime/modules/Loader.h"
#include "wrapper/qmgamewrapper/adservices/AdNetworkBase.h"

#include <array>
#include <functional>
#include <memory>

namespace runtime {
class DisplayObject;
class TextField;
} // namespace runtime

namespace wrapper {

/// The opt-in, success and failure movies, which cover the game and stop its input while they show.
class RewardScreens {
public:
    enum class Outcome { Success, Failure };

    /// `offer` is what the movies show, and must outlive them.
    RewardScreens(const VideoOffer& offer, std::function<void()> onClaim, std::function<void()> onCancel);
    RewardScreens(const RewardScreens&) = delete;
    RewardScreens& operator=(const RewardScreens&) = delete;

    /// Called once. Until a movie has loaded, nothing shows in its place.
    void loadMovies();
    /// To be called when the offer has changed.
    void updateTexts();

    /// False until the movie has loaded, and for one without the button by which the player gets out of it.
    bool canShowOptIn() const { return optInOverlay_.loaded && optInOverlay_.closable; }
    void showOptIn();
    /// Also gives the game its input back.
    void closeOptIn();
    /// Leaves input stopped for showOutcome().
    void removeOptIn();

    /// Closes by its button or after ten seconds. In place of a movie that has not loaded, input is resumed.
    void showOutcome(Outcome outcome);

private:
    struct Movie {
        std::shared_ptr<runtime::Loader> loader = std::make_shared<runtime::Loader>();
        bool loaded = false;
        bool closable = false;
    };

    void load(Movie& movie, const std::string& name);
    void onLoaded(Movie& movie);
    void adoptChild(Movie& movie, const std::shared_ptr<runtime::DisplayObject>& child);
    static void scale(const Movie& movie);
    static void show(const Movie& movie);
    static void close(const Movie& movie);
    void onCloseTimer();

    const VideoOffer& offer_;
    std::function<void()> onClaim_;
    std::function<void()> onCancel_;

    Movie optInOverlay_;
    Movie rewardSuccessOverlay_;
    Movie rewardFailureOverlay_;
    /// The fields of the title, the offer and the confirmation, each in the last movie to load that has it.
    std::array<std::shared_ptr<runtime::TextField>, 3> textFields_;
    runtime::HandleSet handles_;
};

} // namespace wrapper
