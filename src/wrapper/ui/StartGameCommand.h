/*
 * Declares the command that pairs one game with the picker's controller.
 */
#pragma once

#include "runtime/storage/FileSource.h"
#include "wrapper/ui/ICommand.h"

namespace wrapper {

class MultiAppController;

/// Starts a game from the picker.
class StartGameCommand : public ICommand {
public:
    StartGameCommand(runtime::FileSource game, MultiAppController& controller);

    std::string getLabel() const override;
    void execute() override;

private:
    runtime::FileSource game_;
    // Held by reference, so the controller must outlive the command.
    MultiAppController& controller_;
};

} // namespace wrapper
