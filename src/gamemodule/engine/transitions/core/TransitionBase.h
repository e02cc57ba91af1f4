#pragma once

#include "gamemodule/engine/transitions/core/ITransition.h"
#include "runtime/display/Bitmap.h"

#include <optional>
#include <vector>

namespace gamemodule {

/// What every transition shares: its clock, its layers on the manager and the two easing curves.
class TransitionBase : public ITransition {
public:
    explicit TransitionBase(std::string transitionName) : transitionName_(std::move(transitionName)) {}

    std::string name() const override { return transitionName_; }
    TransitionManager& transitionManager() const { return *manager_; }
    void setTransitionManager(TransitionManager& manager) override { manager_ = &manager; }
    void run() override {}
    void update() override {}
    void stop() override;

protected:
    static double cubicInterpolate(double t);
    static double quadInterpolate(double t);

    const runtime::Picture& outgoing() const;
    const runtime::Picture& incoming() const;

    /// The length is cut to whole milliseconds.
    void startClock(double length);
    /// The share of the length that has passed. Once that is above 1, completes the manager and gives nothing.
    std::optional<double> progressOrComplete();
    void addLayer(runtime::DisplayObjectPtr layer);
    /// Adds the lowest layer, which shows base(): at first a copy of the outgoing picture.
    std::shared_ptr<runtime::Bitmap> addBaseLayer(bool smoothing);
    runtime::Picture& base() const { return *base_; }
    /// Makes base() the incoming picture with the outgoing one over it, faded by `share`.
    void drawCrossFade(double share) const;

private:
    std::string transitionName_;
    TransitionManager* manager_ = nullptr;
    double startTime_ = 0;
    int length_ = 0;
    std::vector<runtime::DisplayObjectPtr> layers_;
    runtime::PicturePtr base_;
};

} // namespace gamemodule
