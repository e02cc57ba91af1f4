/*
 * Turns half of the outgoing picture over a base that already shows the incoming one where the
 * page lifts off. The page's back carries the other half of the incoming picture, so the finished
 * turn shows it whole. update() eases the time into a turn of 0 to 180 degrees, stripAngles()
 * spreads that over the strips, and Page applies it.
 */
#include "gamemodule/engine/transitions/pageTurn/PageTurnTransition.h"

#include "gamemodule/engine/TransitionManager.h"
#include "gamemodule/engine/transitions/pageTurn/PageV.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace gamemodule {

using namespace runtime;

namespace {

constexpr double LENGTH = 1700;
constexpr double FIELD_OF_VIEW = 25;
constexpr double RADIANS_PER_DEGREE = 0.0174532;

// The page's edge leads at first, falls behind from SLACKEN_FROM degrees on, and is laid flat from FLATTEN_FROM on.
constexpr double LEADING_CURL = 1.25;
// The curl starts at 1.25 and drops below 1 near 116 degrees; from there the outer strips lag
// behind the inner ones.
constexpr double CURL_LOST = 0.37;
constexpr double SLACKEN_FROM = 65;
constexpr double FLATTEN_FROM = 140;

} // namespace

void PageTurnTransition::run() {
    TransitionManager& manager = transitionManager();
    startClock(LENGTH);
    addBaseLayer(true);

    Point hinge;
    if (direction_ == Page::Direction::Across) {
        page_ = std::make_shared<Page>(manager.bitmap1, manager.bitmap2);
        hinge.x = base().width() / 2.0;
    } else {
        page_ = std::make_shared<PageV>(manager.bitmap1, manager.bitmap2);
        hinge.y = base().height() / 2.0;
    }
    page_->setPosition(hinge.x, hinge.y);
    // Strips paint themselves only in update(). With no angles they all lie flat and show their
    // fronts, so the page is complete before its layer is added.
    page_->update({});
    addLayer(page_);

    // What the page uncovers.
    base().copyPixels(incoming(), {hinge.x, hinge.y, base().rect().width, base().rect().height}, hinge);
    const Size stage = manager.stageSize();
    manager.setPerspective(Perspective{FIELD_OF_VIEW, {stage.width / 2, stage.height / 2}});
}

void PageTurnTransition::update() {
    if (const auto progress = progressOrComplete())
        page_->update(stripAngles(std::clamp(180 * quadInterpolate(*progress), 0.0, 180.0)));
}

void PageTurnTransition::stop() {
    TransitionBase::stop();
    page_.reset();
}

std::array<double, Page::NUM_COLS> PageTurnTransition::stripAngles(double degrees) {
    const double slackening = std::max(degrees - SLACKEN_FROM, 0.0) / (FLATTEN_FROM - SLACKEN_FROM);
    const double flattening = std::max(degrees - FLATTEN_FROM, 0.0) / (180 - FLATTEN_FROM);
    const double curl = LEADING_CURL - slackening * CURL_LOST;

    std::array<double, Page::NUM_COLS> angles;
    double total = -degrees * RADIANS_PER_DEGREE;
    for (double& angle : angles) {
        // Until the flattening starts, this is the strip's total turn: 40 degrees give -40, -50,
        // -62.5 and so on. The flattening closes the gap to -180, and at 180 degrees it is 1,
        // which puts every strip at -180 whatever its curl.
        angle = total - (180 * RADIANS_PER_DEGREE - std::abs(total)) * flattening;
        total *= curl;
    }
    // Turns the totals into the relative angles that Page::update() expects: -40, -50, -62.5
    // become -40, -10, -12.5. The first one stays as it is.
    std::adjacent_difference(angles.begin(), angles.end(), angles.begin());
    return angles;
}

} // namespace gamemodule
