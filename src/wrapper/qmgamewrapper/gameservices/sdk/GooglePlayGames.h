/*
 * Forwards sign-in, leaderboard and achievement calls to the extension that ID selects. A caller
 * asks isSupported() first, then makes the client with create(), and only then uses the rest.
 */
#pragma once

#include "runtime/extensions/Sdk.h"

#include <optional>
#include <string>

namespace wrapper {

class GooglePlayGames : public runtime::Sdk {
public:
    static constexpr char ID[] = "sdk.googlePlayGames";

    static constexpr char SIGN_IN_SUCCEEDED[] = "signInSucceeded";
    static constexpr char SIGN_IN_FAILED[] = "signInFailed";
    static constexpr char SCORE_SUBMITTED[] = "scoreSubmitted";
    static constexpr char SCORE_FAILED[] = "scoreFailed";

    /// Missing when the game's own id has no counterpart.
    using Id = std::optional<std::string>;

    GooglePlayGames() : Sdk(ID) {}

    bool isSupported() const { return call("isSupported").toFlag(); }
    /// Makes the client, which every call below needs.
    void create() const { call("create"); }
    // Returns no outcome; isSignedIn() is the call that reads the state.
    void signIn() const { call("signIn"); }
    bool isSignedIn() const { return call("isSignedIn").toFlag(); }
    // A missing id is still passed on, here and in the other calls that take one, so a caller that
    // wants no call must test it first.
    void showLeaderboard(const Id& id) const { call("showLeaderboard", {id}); }
    void submitScore(const Id& id, double score) const { call("submitScore", {id, score}); }
    void showAchievements() const { call("showAchievements"); }
    void unlockAchievement(const Id& id) const { call("unlockAchievement", {id}); }
};

} // namespace wrapper
