#pragma once

#include "EngineTest.h"
#include "gamemodule/engine/hiddenObject/HiddenObjectDisplayItem.h"
#include "gamemodule/engine/hiddenObject/HiddenObjectFindTheseDisplay.h"
#include "gamemodule/engine/hiddenObject/HiddenObjectInterface.h"
#include "gamemodule/engine/hiddenObject/SceneView.h"

namespace gamemodule {

/// A game of two levels on one scene, whose game screen "play" has the round at the top and the list below it.
struct RoundSetup {
    /// The attributes of the game screen's two items, and of the first level.
    std::string round;
    std::string list = R"(layoutStyle="grid")";
    std::string level;
    /// "name=value", set before the round is created.
    std::vector<std::string> vars;
    /// The attributes of each picture over the background, beside its place and, unless given, its source. The
    /// pictures are red squares of 20, five in a row, 110 apart, the first at (50, 50).
    std::vector<std::string> items = normalItems(12);
    /// Further children of the config document.
    std::string document;

    static std::vector<std::string> normalItems(int count);
};

class RoundTest : public EngineTest {
public:
    static constexpr runtime::Rect LIST{0, 850, 300, 150};
    static constexpr runtime::Point BARE_SPOT{300, 780};

    /// Starts a new game at its first level. From here on `fired` has the sounds and the host's commands.
    void play(const RoundSetup& setup = {});

    static HiddenObjectInterface& round();
    static HiddenObjectFindTheseDisplay& list();
    /// The picture of `items[index]`.
    static HiddenObjectItem& item(std::size_t index) { return *round().scene().currentItems().at(index + 1); }
    static std::vector<HiddenObjectItemPtr> asked();
    static GameVariables& vars() { return GameState::vars(); }

    /// Taps that many of the pictures that are asked for.
    void find(int count = 1);
    void miss(int count = 1);
    /// The texts of the popups within `parent`, lowest first.
    static std::vector<std::string> popups(const runtime::Sprite& parent = round());
    void waitForPrompt();
};

} // namespace gamemodule
