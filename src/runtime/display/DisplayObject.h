#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/core/events/EventDispatcher.h"
#include "runtime/display/Filter.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace runtime {

class Artwork;
class DisplayObject;
class Sprite;
class Stage;
using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

/// A node of the display tree. Made with std::make_shared and owned by its parent.
/// A number that is not finite is taken as 0 by every setter.
class DisplayObject : public EventDispatcher {
public:
    /// Sent to an object and to each of its descendants; the removal is sent while they are still on the stage.
    static constexpr EventType<Event> ADDED_TO_STAGE{"addedToStage"};
    static constexpr EventType<Event> REMOVED_FROM_STAGE{"removedFromStage"};

    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    Sprite* parent() const { return parent_; }
    /// Null while the object is not on a stage.
    Stage* stage() const;
    /// May destroy the object, when the parent was its last owner.
    void removeFromParent();
    /// Null while the object is being constructed or destroyed.
    DisplayObjectPtr shared() { return std::static_pointer_cast<DisplayObject>(weak_from_this().lock()); }

    double x() const { return position_.x; }
    double y() const { return position_.y; }
    void setX(double x) { setPosition(x, position_.y); }
    void setY(double y) { setPosition(position_.x, y); }
    void setPosition(double x, double y);

    double scaleX() const { return scale_.x; }
    double scaleY() const { return scale_.y; }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double x, double y);

    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    /// About the object's horizontal axis: a positive angle moves what lies below the origin away from the viewer.
    double rotationX() const { return rotationX_; }
    void setRotationX(double degrees);
    /// About the object's vertical axis: a positive angle moves what lies right of the origin toward the viewer.
    double rotationY() const { return rotationY_; }
    void setRotationY(double degrees);

    /// Held between 0 and 1. An object at 0 still takes pointer input; an invisible one does not.
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    bool visible() const { return visible_; }
    void setVisible(bool visible);

    /// Applied in order, after the tint and the saturation. Their lengths are in the object's own units.
    const std::vector<Filter>& filters() const { return filters_; }
    void setFilters(std::vector<Filter> filters);
    const Tint& tint() const { return tint_; }
    void setTint(Tint tint);
    /// 0 is grey, 1 leaves the colours as they are.
    double saturation() const { return saturation_; }
    void setSaturation(double saturation);

    /// Only what the mask's shapes cover is drawn and hit. A mask is not drawn itself. One that has no parent lies in
    /// the coordinates of the masked object's parent.
    const DisplayObjectPtr& mask() const { return mask_; }
    void setMask(DisplayObjectPtr mask);
    bool servesAsMask() const { return maskUses_ > 0; }
    /// From the mask's coordinates to this object's; nothing without a mask, and when the object is scaled flat.
    std::optional<Matrix> maskMatrix() const;

    /// Off, the pointer events over this object's own content go to its parent. Bitmaps and shapes start off.
    /// A sprite that is off lets them through to what lies beneath.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }

    /// The content in the object's own coordinates, invisible children included and filters and masks left aside.
    virtual Rect contentBounds() const = 0;
    /// The content in the coordinates of `space`.
    Rect boundsIn(const DisplayObject& space) const;
    /// The content in the parent's coordinates.
    Rect bounds() const;
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }

    /// From the object's coordinates to its parent's.
    Matrix matrix() const;
    /// From the object's coordinates to its root's. Like all measures, it leaves rotationX and rotationY aside.
    Matrix globalMatrix() const;
    Point localToGlobal(Point point) const;
    Point globalToLocal(Point point) const;
    /// Where the pointer was last seen, in the object's coordinates.
    Point pointerPosition() const;

    /// What the object itself shows, for the runtime's painter; null for nothing.
    virtual const Artwork* artwork() const { return nullptr; }
    /// Empty for all but sprites.
    virtual std::span<const DisplayObjectPtr> childSpan() const { return {}; }

protected:
    EventDispatcher* eventParent() const override;

private:
    friend class Sprite;

    Rect boundsUnder(const Matrix& matrix) const;

    std::string name_;
    Sprite* parent_ = nullptr;
    Point position_;
    Point scale_{1, 1};
    double rotation_ = 0;
    double rotationX_ = 0;
    double rotationY_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    std::vector<Filter> filters_;
    Tint tint_;
    double saturation_ = 1;
    DisplayObjectPtr mask_;
    int maskUses_ = 0;
    /// Between ADDED_TO_STAGE and REMOVED_FROM_STAGE.
    bool announced_ = false;
};

} // namespace runtime
