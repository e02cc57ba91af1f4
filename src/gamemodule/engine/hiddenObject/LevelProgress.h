#pragma once

#include <string>

namespace gamemodule {

/// The player's way through the level order: what entering, completing, leaving and losing the level `currentLevel`
/// mean to the rest of the game and to the host.
class LevelProgress {
public:
    /// Notes the level as reached, and sets its story text and its music where the documents give them.
    static void enter(const std::string& sceneName);
    static void reportCompleted();
    /// Shows the next level, or wins the game after the last. A level's `onCompleteAction` takes the place of both.
    static void advance();
    static void loseGame();

private:
    static void winGame();
};

} // namespace gamemodule
