/*
 * Creates the round element, registers it as a clip for the menus, and stops its clock when the
 * action "gameLevelEndGame" runs.
 */
#include "gamemodule/engine/hiddenObject/HiddenObjectGame.h"

#include "gamemodule/engine/assets/AssetLibrary.h"
#include "gamemodule/engine/core/ActionManager.h"
#include "gamemodule/engine/hiddenObject/HiddenObjectInterface.h"

namespace gamemodule {

HiddenObjectGame::HiddenObjectGame() : hoInterface(std::make_shared<HiddenObjectInterface>(*this)) {
    AssetLibrary::registerClip("hiddenObject", hoInterface);
    endAction_ = ActionManager::registerAction("gameLevelEndGame", [this] { hoInterface->stopTimer(); });
}

} // namespace gamemodule
