#pragma once

#include "gamemodule/engine/hiddenObject/HiddenObjectItem.h"

#include <optional>
#include <vector>

namespace runtime {
class GestureEvent;
}

namespace gamemodule {

/// The placed pictures of a level. A zoomable view follows pinches and pans, and always fills just the scene's area.
class SceneView : public runtime::Sprite {
public:
    static constexpr double SCENE_WIDTH = 600;
    static constexpr double SCENE_HEIGHT = 820;
    static constexpr double MIN_ZOOM = 1;
    static constexpr double MAX_ZOOM = 2;

    explicit SceneView(bool zoomable);

    /// Adds a picture above the others.
    ItemId place(HiddenObjectItemPtr item);
    void clearItems();
    /// In placing order, so that an ItemId is an index.
    const std::vector<HiddenObjectItemPtr>& currentItems() const { return currentItems_; }
    ItemId idOf(const HiddenObjectItem& item) const;
    /// Changes the drawing order alone.
    void bringToFront(HiddenObjectItem& item);

    /// The active picture that a tap there finds, or null.
    HiddenObjectItemPtr activeItemAt(runtime::Point stagePosition) const;
    double currentZoom() const { return currentZoom_; }

private:
    void enableZoom();
    void onZoom(const runtime::GestureEvent& gesture);
    void onPan(const runtime::GestureEvent& gesture);
    void moveCentreTo(runtime::Point centre);

    std::vector<HiddenObjectItemPtr> currentItems_;
    runtime::SpritePtr itemSprite_ = std::make_shared<runtime::Sprite>();
    /// Has the scene's centre as its origin. Null in a view that cannot zoom.
    runtime::SpritePtr zoomContainer_;
    double currentZoom_ = 1;
    runtime::HandleSet gestures_;
};

} // namespace gamemodule
