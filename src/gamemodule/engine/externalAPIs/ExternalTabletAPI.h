#pragma once

#include "gamemodule/engine/externalAPIs/ExternalAPIBase.h"
#include "runtime/core/time/Timer.h"

namespace gamemodule {

class Preloader;

/// The adapter for the app's container: turns the engine's commands into calls of QMGameAPI and the container's
/// messages into actions and game variables, and starts the game once the container is ready.
class ExternalTabletAPI : public ExternalAPIBase {
public:
    /// Creates the QMGameAPI and reports the game ready. The preloader must be on the stage.
    explicit ExternalTabletAPI(Preloader& main);

    /// Commands that it does not know are ignored.
    void doAction(const std::string& command, const std::string& argument,
                  const std::vector<std::string>& further) override;
    /// The address of the container's downloaded copy, where it has one.
    std::string resolveUpdatePath(const std::string& path) override;

    static void submitScore(double score, const std::string& board = "na");

    const std::string gameID;

private:
    void onContainerReady();
    void startWhenLoaded();
    void onPausing();

    Preloader& main_;
    bool apiReady_ = false;
    runtime::Timer gameCheckTimer_;
};

} // namespace gamemodule
