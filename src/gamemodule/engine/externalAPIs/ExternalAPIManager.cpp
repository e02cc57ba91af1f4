/*
 * Carries the engine's requests out to the hosts' adapters, to the link opener and to the page's
 * scripts. They come as direct calls or as actions, which the constructor registers and which end
 * in the same public methods. Adapters are asked in the order in which they were added: a command
 * runs through the whole list, while a question stops at the first reply that differs from the
 * base's sentinel.
 */
#include "gamemodule/engine/externalAPIs/ExternalAPIManager.h"

#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/core/ActionManager.h"
#include "gamemodule/engine/core/Utility.h"
#include "gamemodule/engine/externalAPIs/PageScripts.h"
#include "gamemodule/engine/externalAPIs/StatsManager.h"
#include "runtime/system/Application.h"

namespace gamemodule {

using namespace runtime;

namespace {

constexpr std::size_t MAX_SCRIPT_ARGUMENTS = 3;

// Does nothing while there is no StatsManager, so links can be opened without statistics.
void recordMetric(const std::string& name, const std::string& group) {
    if (const auto* stats = StatsManager::REFERENCE())
        stats->customMetric(name, group);
}

} // namespace

ExternalAPIManager& ExternalAPIManager::create() {
    return single<ExternalAPIManager>();
}

ExternalAPIManager* ExternalAPIManager::REFERENCE() {
    return ClassDomain::current().findSingle<ExternalAPIManager>();
}

// The handlers hold `this`, so they must not be called once the manager is gone. Their
// registrations are kept in actions_.
ExternalAPIManager::ExternalAPIManager() {
    const auto open = [this](const std::string& url, const OptionalArgument& source) {
        openURL(url, source.value_or(UNDEFINED));
    };
    const auto send = [this](const std::string& command, const OptionalArgument& argument,
                             const ActionArguments& further) {
        doAction(command, argument.value_or(UNDEFINED), further);
    };
    const auto callScript = [this](const std::string& name, const ActionArguments& arguments) {
        externalInterfaceCall(name, arguments);
    };
    actions_ += ActionManager::registerAction("openURL", open);
    // Both spellings lead to the same handler, so an action may use either.
    actions_ += ActionManager::registerAction("externalAPICall", send);
    actions_ += ActionManager::registerAction("ExternalAPICall", send);
    actions_ += ActionManager::registerAction("externalInterfaceCall", callScript);
    actions_ += ActionManager::registerAction("ExternalInterfaceCall", callScript);
}

void ExternalAPIManager::doAction(const std::string& command, const std::string& argument,
                                  const std::vector<std::string>& further) const {
    for (const auto& adapter : APIList_)
        adapter->doAction(command, argument, further);
}

std::string ExternalAPIManager::translateText(const std::string& text) const {
    for (const auto& adapter : APIList_) {
        // An empty translation counts as declining, so an adapter cannot blank a text out.
        if (auto answer = adapter->translateText(text); answer != ExternalAPIBase::NO_TRANSLATION)
            return answer;
    }
    return text;
}

std::string ExternalAPIManager::resolveUpdatePath(const std::string& path) const {
    for (const auto& adapter : APIList_) {
        if (auto answer = adapter->resolveUpdatePath(path); answer != ExternalAPIBase::NO_PATH)
            return answer;
    }
    return path;
}

double ExternalAPIManager::random() const {
    for (const auto& adapter : APIList_) {
        // Exact comparison is enough, since a declining adapter returns the constant itself, and
        // -1 lies outside the range of a fraction.
        if (const double answer = adapter->random(); answer != ExternalAPIBase::NO_NUMBER)
            return answer;
    }
    return randomFraction();
}

void ExternalAPIManager::openURL(const std::string& url, const std::string& source) const {
    try {
        Application::current().openLink(Utility::replaceText(url));
        // Records the address as it was given, with its "{name}" parts unfilled. If opening
        // throws, this is skipped, the host is recorded under "Blocked Links" instead, and the
        // caller sees no exception.
        recordMetric(source, url);
    } catch (const std::exception&) {
        recordMetric(GameState::get("host").toText(), "Blocked Links");
    }
}

void ExternalAPIManager::externalInterfaceCall(const std::string& name,
                                               const std::vector<std::string>& arguments) const {
    if (arguments.size() <= MAX_SCRIPT_ARGUMENTS)
        single<PageScripts>().callFunction(name, arguments);
}

} // namespace gamemodule
