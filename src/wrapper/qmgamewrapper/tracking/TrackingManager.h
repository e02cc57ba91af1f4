#pragma once

#include "runtime/core/values/Value.h"

#include <memory>
#include <string>
#include <string_view>

namespace wrapper {

class Flurry;
class GoogleAnalytics;

/// The wrapper's one door to analytics: Flurry with setting "flr", Google Analytics with setting "ana".
class TrackingManager {
public:
    /// Its first use starts the services.
    static TrackingManager& getInstance();

    static void trackCustomEvent(std::string_view name);
    /// `params` is a map or nothing. Only Flurry gets it.
    static void trackCustomEventWithParams(std::string_view name, const runtime::Value& params = {});
    static void endSession();

    TrackingManager();
    ~TrackingManager();

    bool useFlurry() const { return flurry_ != nullptr; }
    bool useGoogle() const { return google_ != nullptr; }

private:
    void startGoogle();
    void startFlurry();
    void send(std::string_view name, const runtime::Value& params) const;

    /// Each is null while its service is off.
    std::unique_ptr<GoogleAnalytics> google_;
    std::unique_ptr<Flurry> flurry_;
    std::string trackingId_;
};

} // namespace wrapper
