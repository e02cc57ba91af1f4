#pragma once

#include "gamemodule/qmgameapi/QMGameAPI.h"

namespace gamemodule {

/// A/B tests and events, for a container that offers them. The arguments are passed on unread.
class InsightsAPI {
public:
    void init(const std::string& first, const std::string& second) const {
        QMGameAPI::callWrapper("insightsInit", {first, second});
    }
    void loadAB(const std::string& name) const { QMGameAPI::callWrapper("insightsLoadAB", {name}); }
    void recordEvent(const std::string& name) const { QMGameAPI::callWrapper("insightsEvent", {name}); }
    bool isABLoaded(const std::string& name) const {
        return QMGameAPI::callWrapper("insightsIsABLoaded", {name}).toFlag();
    }
    std::optional<std::string> getABVariable(const std::string& first, const std::string& second,
                                             const std::string& third = {}) const {
        return QMGameAPI::callWrapper("insightsGetABVariable", {first, second, third}).toOptionalText();
    }
};

} // namespace gamemodule
