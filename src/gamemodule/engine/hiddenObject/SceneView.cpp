/*
 * Keeps the pictures in two orders: `currentItems_` holds the placing order, which gives the ids,
 * and the children of `itemSprite_` hold the drawing order. Taps arrive in stage coordinates and
 * are converted to the sprite's own before the boxes are compared. In a zoomable view the sprite
 * sits in a container that gestures scale and move, and each change ends in moveCentreTo(), which
 * keeps the area covered.
 */
#include "gamemodule/engine/hiddenObject/SceneView.h"

#include "gamemodule/engine/hiddenObject/rules/HitTest.h"
#include "runtime/display/Shape.h"
#include "runtime/display/input/GestureEvent.h"

#include <algorithm>

namespace gamemodule {

using namespace runtime;

SceneView::SceneView(bool zoomable) {
    // One target for all the pictures, so that a tap which slips from one onto the next still counts.
    itemSprite_->setMouseChildren(false);
    if (zoomable)
        enableZoom();
    else
        addChild(itemSprite_);
}

ItemId SceneView::place(HiddenObjectItemPtr item) {
    currentItems_.push_back(itemSprite_->addChild(std::move(item)));
    return currentItems_.size() - 1;
}

// Ids start again at 0 after this, so those given out earlier no longer hold.
void SceneView::clearItems() {
    itemSprite_->removeChildren();
    currentItems_.clear();
}

// For an item that was not placed, the result is the number of items, which is not a valid index.
ItemId SceneView::idOf(const HiddenObjectItem& item) const {
    return std::ranges::find_if(currentItems_, [&](const auto& placed) { return placed.get() == &item; }) -
           currentItems_.begin();
}

void SceneView::bringToFront(HiddenObjectItem& item) {
    itemSprite_->addChild(item.shared());
}

HiddenObjectItemPtr SceneView::activeItemAt(Point stagePosition) const {
    std::vector<HiddenObjectItemPtr> candidates;
    std::vector<Rect> boxes;
    for (const auto& item : currentItems_) {
        if (item->active) {
            candidates.push_back(item);
            boxes.push_back(item->box());
        }
    }
    // The tolerance is in screen units and the boxes are in scene units: at zoom 2, 30 becomes 15.
    const auto nearest = nearestBox(boxes, itemSprite_->globalToLocal(stagePosition), TAP_TOLERANCE / currentZoom_);
    return nearest ? candidates[*nearest] : nullptr;
}

void SceneView::enableZoom() {
    zoomContainer_ = addChild(std::make_shared<Sprite>());
    zoomContainer_->setPosition(SCENE_WIDTH / 2, SCENE_HEIGHT / 2);
    // The two offsets cancel out at zoom 1, and scaling the container then grows the scene about
    // its centre.
    zoomContainer_->addChild(itemSprite_)->setPosition(-SCENE_WIDTH / 2, -SCENE_HEIGHT / 2);

    auto area = std::make_shared<Shape>();
    area->graphics().fillRect({0, 0, SCENE_WIDTH, SCENE_HEIGHT}, SolidFill{});
    zoomContainer_->setMask(std::move(area));

    gestures_ += addEventListener(GestureEvent::ZOOM, [this](const GestureEvent& gesture) { onZoom(gesture); });
    gestures_ += addEventListener(GestureEvent::PAN, [this](const GestureEvent& gesture) { onPan(gesture); });
}

void SceneView::onZoom(const GestureEvent& gesture) {
    currentZoom_ = std::clamp(currentZoom_ * (gesture.scaleX + gesture.scaleY) / 2, MIN_ZOOM, MAX_ZOOM);
    zoomContainer_->setScale(currentZoom_);
    // Zooming out narrows the allowed range, so the old position has to be clamped again.
    moveCentreTo({zoomContainer_->x(), zoomContainer_->y()});
}

void SceneView::onPan(const GestureEvent& gesture) {
    const Point centre = zoomContainer_->localToGlobal({});
    moveCentreTo(globalToLocal({centre.x + gesture.offset.x, centre.y + gesture.offset.y}));
}

void SceneView::moveCentreTo(Point centre) {
    const auto covering = [this](double position, double length) {
        // At zoom 2 a width of 600 lets the centre move from 0 to 600; at zoom 1 it stays at 300.
        // A zoom below 1 would cross the bounds, which std::clamp does not allow.
        const double half = length * currentZoom_ / 2;
        return std::clamp(position, length - half, half);
    };
    zoomContainer_->setPosition(covering(centre.x, SCENE_WIDTH), covering(centre.y, SCENE_HEIGHT));
}

} // namespace gamemodule
