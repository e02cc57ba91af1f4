/*
 * Forwards the texts and thresholds of a rating prompt to a platform extension, by method name.
 * The class adds no state of its own, so event counts and the check of the conditions stay with
 * the extension.
 */
#pragma once

#include "runtime/core/ClassDomain.h"
#include "runtime/extensions/Sdk.h"

namespace wrapper {

/// The rate-this-app prompt. It shows itself once its conditions are met.
class RateBox : public runtime::Sdk {
public:
    static constexpr char ID[] = "sdk.rateBox";

    struct Prompt {
        std::string appId;
        std::string title;
        std::string message;
        std::string rateLabel;
        std::string laterLabel;
        std::string neverLabel;
        // A threshold that the caller leaves alone is sent as 0.
        double minLaunches = 0;
        double minEvents = 0;
        double minDaysSinceInstall = 0;
        double daysBetweenPrompts = 0;
    };

    static RateBox& service() { return runtime::single<RateBox>(); }

    RateBox() : Sdk(ID) {}

    bool isSupported() const { return call("isSupported").toFlag(); }
    // The values travel as a list without names, so their order is part of the contract with the
    // extension.
    void create(const Prompt& prompt) const {
        call("create",
             {prompt.appId, prompt.title, prompt.message, prompt.rateLabel, prompt.laterLabel, prompt.neverLabel,
              prompt.minLaunches, prompt.minEvents, prompt.minDaysSinceInstall, prompt.daysBetweenPrompts});
    }
    void incrementEventCount() const { call("incrementEventCount"); }
    bool areRatingConditionsMet() const { return call("areRatingConditionsMet").toFlag(); }
};

} // namespace wrapper
