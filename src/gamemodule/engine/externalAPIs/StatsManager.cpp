/*
 * Reads the portal's identification from the config and forwards statistics to PortalAnalytics.
 * The identification is read once, on construction, but sent only by startSession(), which also
 * sets the flag that startGame() and customMetric() test.
 */
#include "gamemodule/engine/externalAPIs/StatsManager.h"

#include "gamemodule/engine/core/ActionManager.h"
#include "gamemodule/engine/playerUnique/DataXML.h"
#include "runtime/modules/Module.h"

namespace gamemodule {

using namespace runtime;

StatsManager& StatsManager::create() {
    return ClassDomain::current().makeSingle<StatsManager>();
}

StatsManager* StatsManager::REFERENCE() {
    return ClassDomain::current().findSingle<StatsManager>();
}

StatsManager::StatsManager() {
    const XmlElement tracking = DataXML::getConfig("analyticsTracking");
    // The config may name its attributes in two ways. A filled "gameid" selects the pair "gameid"
    // and "guid"; otherwise "gameNumber" and "id" are read. The pairs are never mixed, and
    // "apiKey" serves both.
    const bool hasGameid = !tracking.attribute("gameid").empty();
    gameNumber_ = tracking.number(hasGameid ? "gameid" : "gameNumber");
    gameId_ = tracking.attribute(hasGameid ? "guid" : "id");
    accessKey_ = tracking.attribute("apiKey");

    // The handler holds `this`, so the registration is kept in the manager's own action_.
    action_ =
        ActionManager::registerAction("recordStat", [this](const std::string& name, const OptionalArgument& group) {
            customMetric(name, group.value_or(DEFAULT_GROUP));
        });
}

void StatsManager::startSession() {
    enabled_ = true;
    service_.view(gameNumber_, gameId_, accessKey_, Module::current().url());
}

void StatsManager::startGame() const {
    if (enabled_)
        service_.play();
}

void StatsManager::customMetric(const std::string& name, const std::string& group) const {
    if (enabled_)
        service_.customMetric(name, group);
}

} // namespace gamemodule
