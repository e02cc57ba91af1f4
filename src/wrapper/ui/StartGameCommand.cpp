#include "wrapper/ui/StartGameCommand.h"

#include "wrapper/qmgamewrapper/picker/MultiAppController.h"

namespace wrapper {

StartGameCommand::StartGameCommand(std::string gameURL, MultiAppController& controller)
    : gameURL_(std::move(gameURL)), controller_(controller) {}

std::string StartGameCommand::getLabel() const {
    return "StartGameCommand: " + gameURL_;
}

void StartGameCommand::execute() {
    controller_.loadGame(gameURL_);
    controller_.hidePicker();
}

} // namespace wrapper
