#pragma once

#include "gamemodule/engine/externalAPIs/ExternalAPIBase.h"
#include "runtime/core/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace gamemodule {

class ActionInterface;

/// The engine's only way out of the module. Commands go to every adapter; of a question, the first answer counts.
class ExternalAPIManager {
public:
    /// What stands for an argument that was left out.
    static constexpr char UNDEFINED[] = "undefined";

    /// The module's one bridge. The first call makes it, without adapters, and it registers its actions.
    static ExternalAPIManager& create();
    /// Null until create().
    static ExternalAPIManager* REFERENCE();

    ExternalAPIManager();

    void addAPI(std::shared_ptr<ExternalAPIBase> adapter) { APIList_.push_back(std::move(adapter)); }

    void doAction(const std::string& command, const std::string& argument = UNDEFINED,
                  const std::vector<std::string>& further = {}) const;
    /// Each of the two gives its argument back when no adapter answers.
    std::string translateText(const std::string& text) const;
    std::string resolveUpdatePath(const std::string& path) const;
    /// In [0, 1), unless an adapter says otherwise.
    double random() const;

    /// `source` names the control for the statistics.
    void openURL(const std::string& url, const std::string& source = UNDEFINED) const;
    /// Calls a script function of the hosting page, where there is one, unless there are more than three arguments.
    void externalInterfaceCall(const std::string& name, const std::vector<std::string>& arguments = {}) const;

    /// For the adapters of other hosts; the engine uses neither.
    std::weak_ptr<ActionInterface> inGameActionController;
    bool gameReady = false;

private:
    std::vector<std::shared_ptr<ExternalAPIBase>> APIList_;
    runtime::HandleSet actions_;
};

} // namespace gamemodule
