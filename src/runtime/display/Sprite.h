#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace runtime {

/// How a sprite shows descendants that are turned about their horizontal or vertical axis.
struct Perspective {
    /// In degrees, across the stage's width.
    double fieldOfView = 55;
    /// The vanishing point, in the sprite's coordinates.
    Point centre;
};

/// A drawing with children above it; the first child is the lowest.
class Sprite : public DisplayObject {
public:
    Sprite();
    ~Sprite() override;

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    /// Puts the child on top, taking it from its former parent, and gives it back.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        addChildAt(child, children_.size());
        return child;
    }
    /// An index past the end means on top. Throws an Error for null and for an ancestor of this sprite.
    void addChildAt(DisplayObjectPtr child, std::size_t index);
    /// Does nothing for an object that is no child of this sprite.
    void removeChild(DisplayObject& child);
    void removeChildren();

    /// Copy it before a loop that adds or removes children.
    const std::vector<DisplayObjectPtr>& children() const { return children_; }
    /// The lowest direct child of that name, or null.
    DisplayObjectPtr childByName(std::string_view name) const;
    /// True for this sprite and all its descendants.
    bool contains(const DisplayObject& object) const;

    /// Off, this sprite is the target of the pointer events over its descendants.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }
    /// Shows the hand cursor over the sprite and its descendants.
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool enabled) { buttonMode_ = enabled; }

    /// Without one the nearest ancestor's holds, and at last the default with the middle of the stage as its centre.
    const std::optional<Perspective>& perspective() const { return perspective_; }
    void setPerspective(std::optional<Perspective> perspective);

    Rect contentBounds() const override;
    const Artwork* artwork() const override { return graphics_.artwork(); }
    std::span<const DisplayObjectPtr> childSpan() const override { return children_; }

private:
    static void announceArrival(DisplayObject& child);
    void announceDeparture(DisplayObject& child);

    Graphics graphics_;
    std::vector<DisplayObjectPtr> children_;
    bool mouseChildren_ = true;
    bool buttonMode_ = false;
    std::optional<Perspective> perspective_;
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace runtime
