#pragma once

#include "wrapper/ui/ICommand.h"

namespace wrapper {

class MultiAppController;

/// Starts a game from the picker.
class StartGameCommand : public ICommand {
public:
    StartGameCommand(std::string gameURL, MultiAppController& controller);

    std::string getLabel() const override;
    void execute() override;

private:
    std::string gameURL_;
    MultiAppController& controller_;
};

} // namespace wrapper
