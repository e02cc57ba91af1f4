/*
 * Loads the chosen game through the picker's controller and then hides the picker; an exception
 * from loading would leave the picker showing.
 */
#include "wrapper/ui/StartGameCommand.h"

#include "wrapper/qmgamewrapper/picker/MultiAppController.h"

namespace wrapper {

StartGameCommand::StartGameCommand(runtime::FileSource game, MultiAppController& controller)
    : game_(std::move(game)), controller_(controller) {}

std::string StartGameCommand::getLabel() const {
    return "StartGameCommand: " + game_.address();
}

void StartGameCommand::execute() {
    controller_.loadGame(game_);
    controller_.hidePicker();
}

} // namespace wrapper
