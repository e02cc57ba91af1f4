/*
 * Holds the place, look and mask of a node in the display tree and works out its geometry.
 * matrix() leads one step up to the parent and globalMatrix() chains these steps to the root;
 * inverses lead back down. Bounds, masks and pointer positions are all built on these two. The
 * setters tidy their numbers first, so that the matrices get only finite values.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/display/Numbers.h"
#include "runtime/display/Revision.h"
#include "runtime/display/Stage.h"
#include "runtime/display/input/InputRouter.h"
#include "runtime/display/qt/Artwork.h"
#include "runtime/system/Application.h"

namespace runtime {

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // Gives back this object's use of its mask, which may live on elsewhere.
    setMask(nullptr);
}

Stage* DisplayObject::stage() const {
    auto* root = const_cast<DisplayObject*>(this);
    while (root->parent_)
        root = root->parent_;
    return dynamic_cast<Stage*>(root);
}

void DisplayObject::removeFromParent() {
    if (parent_)
        parent_->removeChild(*this);
}

void DisplayObject::setPosition(double x, double y) {
    changeDisplayed(position_, {finiteOrZero(x), finiteOrZero(y)});
}

void DisplayObject::setScale(double x, double y) {
    changeDisplayed(scale_, {finiteOrZero(x), finiteOrZero(y)});
}

void DisplayObject::setRotation(double degrees) {
    changeDisplayed(rotation_, finiteOrZero(degrees));
}

void DisplayObject::setRotationX(double degrees) {
    changeDisplayed(rotationX_, finiteOrZero(degrees));
}

void DisplayObject::setRotationY(double degrees) {
    changeDisplayed(rotationY_, finiteOrZero(degrees));
}

void DisplayObject::setAlpha(double alpha) {
    changeDisplayed(alpha_, heldBetween(alpha, 0, 1));
}

void DisplayObject::setVisible(bool visible) {
    changeDisplayed(visible_, visible);
}

void DisplayObject::setFilters(std::vector<Filter> filters) {
    changeDisplayed(filters_, std::move(filters));
}

void DisplayObject::setTint(Tint tint) {
    changeDisplayed(tint_, {tint.color, heldBetween(tint.amount, 0, 1)});
}

void DisplayObject::setSaturation(double saturation) {
    changeDisplayed(saturation_, finiteOrZero(saturation));
}

void DisplayObject::setMask(DisplayObjectPtr mask) {
    if (mask.get() == this || mask == mask_)
        return;
    // Uses are counted because one mask can serve several objects, and it must stay a mask until
    // the last of them lets go.
    if (mask)
        ++mask->maskUses_;
    if (mask_)
        --mask_->maskUses_;
    changeDisplayed(mask_, std::move(mask));
}

std::optional<Matrix> DisplayObject::maskMatrix() const {
    if (!mask_)
        return std::nullopt;
    // A child's matrix already leads into this object's coordinates.
    if (mask_->parent_ == this)
        return mask_->matrix();
    // A mask with the same parent, or with none, is related through the parent's coordinates; any
    // other goes by way of the root. With the mask at x 30 and this object at x 10, both unturned
    // and unscaled, the mask lands at x 20.
    const bool beside = !mask_->parent_ || mask_->parent_ == parent_;
    const auto inward = (beside ? matrix() : globalMatrix()).inverted();
    if (!inward)
        return std::nullopt;
    return (beside ? mask_->matrix() : mask_->globalMatrix()).then(*inward);
}

Rect DisplayObject::boundsIn(const DisplayObject& space) const {
    Matrix upward;
    for (const DisplayObject* object = this; object; object = object->parent_) {
        // When the space is this object or an ancestor, the climb ends here without an inverse, so
        // it works even if that ancestor is scaled flat.
        if (object == &space)
            return boundsUnder(upward);
        upward = upward.then(object->matrix());
    }
    // By now upward reaches the root, from where the inverse leads down into the other space.
    const auto inward = space.globalMatrix().inverted();
    return inward ? boundsUnder(upward.then(*inward)) : Rect{};
}

Rect DisplayObject::bounds() const {
    return boundsUnder(matrix());
}

Rect DisplayObject::boundsUnder(const Matrix& matrix) const {
    // Without b and c the matrix does not turn, so a box stays upright and mapping it whole loses
    // no fit.
    if (childSpan().empty() || (matrix.b == 0 && matrix.c == 0))
        return matrix.map(contentBounds());

    // Turning each child's own box gives a closer fit than turning the box around them all.
    Rect all = artwork() ? matrix.map(artwork()->bounds()) : Rect{};
    for (const auto& child : childSpan())
        all = all.united(child->boundsUnder(child->matrix().then(matrix)));
    return all;
}

Matrix DisplayObject::matrix() const {
    // Gives the same result as the chain below without the rotation: at scale 2 and position (10,
    // 20), the point (3, 4) maps to (16, 28).
    if (rotation_ == 0)
        return {scale_.x, 0, 0, scale_.y, position_.x, position_.y};
    // The order matters: moving comes last, so the position is neither scaled nor turned.
    return Matrix::scaling(scale_.x, scale_.y)
        .then(Matrix::rotation(rotation_))
        .then(Matrix::translation(position_.x, position_.y));
}

Matrix DisplayObject::globalMatrix() const {
    return parent_ ? matrix().then(parent_->globalMatrix()) : matrix();
}

Point DisplayObject::localToGlobal(Point point) const {
    return globalMatrix().map(point);
}

Point DisplayObject::globalToLocal(Point point) const {
    const auto inward = globalMatrix().inverted();
    // An object scaled flat has no inverse, and each point then maps to the origin.
    return inward ? inward->map(point) : Point{};
}

Point DisplayObject::pointerPosition() const {
    Stage* const own = stage();
    // An object that is on no stage uses the pointer of the application's stage.
    return globalToLocal((own ? *own : Application::current().stage()).input().pointerPosition());
}

EventDispatcher* DisplayObject::eventParent() const {
    return parent_;
}

} // namespace runtime
