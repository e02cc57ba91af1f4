/*
 * Keeps a sprite's ordered children and tells objects when they come onto the stage or leave it.
 * Adding takes the child from its former parent, links it and then announces the arrival; removal
 * announces the departure first and unlinks afterwards, so that listeners still find the object in
 * the tree. Listeners may change the tree meanwhile, so parent links are checked again after
 * dispatching, and announced_ keeps arrivals and departures paired.
 */
#include "runtime/display/Sprite.h"

#include "runtime/core/Error.h"
#include "runtime/display/Revision.h"
#include "runtime/display/Stage.h"

#include <algorithm>

namespace runtime {
namespace {

void collect(const DisplayObjectPtr& object, std::vector<DisplayObjectPtr>& found) {
    found.push_back(object);
    for (const auto& child : object->childSpan())
        collect(child, found);
}

/// A list of its own, which listeners that change the tree do not disturb.
std::vector<DisplayObjectPtr> withDescendants(DisplayObject& object) {
    std::vector<DisplayObjectPtr> found;
    collect(object.shared(), found);
    return found;
}

bool isWithin(const DisplayObject& object, const DisplayObject& ancestor) {
    return &object == &ancestor || (object.parent() && isWithin(*object.parent(), ancestor));
}

} // namespace

Sprite::Sprite() = default;

Sprite::~Sprite() {
    // Children that are held elsewhere outlive the sprite and must not keep a dangling parent.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

void Sprite::addChildAt(DisplayObjectPtr child, std::size_t index) {
    if (!child || isWithin(*this, *child))
        throw Error("A child must be an object that does not hold its parent", ErrorId::InvalidArgument);

    // A listener may drop the last outside reference to this sprite while the method still runs.
    const auto keepAlive = shared();
    if (child->parent_ != this)
        child->removeFromParent();
    // Still set for a change of order, and when a listener of the removal has placed the child.
    if (child->parent_)
        std::erase(child->parent_->children_, child);

    // The index counts after the child is taken out: moving A to 2 in A, B, C inserts at 2 into B,
    // C and gives B, C, A.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())), child);
    child->parent_ = this;
    noteDisplayChange();
    if (stage())
        announceArrival(*child);
}

void Sprite::removeChild(DisplayObject& child) {
    if (child.parent_ != this)
        return;
    const auto keepAlive = shared();
    const auto removed = child.shared();
    if (stage())
        announceDeparture(child);
    // A listener may already have removed or moved the child, and then its new place must stay.
    if (child.parent_ != this)
        return;

    child.parent_ = nullptr;
    std::erase(children_, removed);
    noteDisplayChange();
    // What listeners added on the way out has heard only of its arrival.
    for (const auto& object : withDescendants(child))
        object->announced_ = false;
}

void Sprite::removeChildren() {
    const auto keepAlive = shared();
    for (const auto& child : std::vector(children_))
        removeChild(*child);
}

void Sprite::announceArrival(DisplayObject& child) {
    for (const auto& object : withDescendants(child)) {
        // An earlier listener may have taken the object off the stage, or a nested call may have
        // announced it already.
        if (object->stage() && !std::exchange(object->announced_, true))
            object->dispatchEvent(Event(ADDED_TO_STAGE));
    }
}

void Sprite::announceDeparture(DisplayObject& child) {
    // The focus goes first, while the child is still on the stage, and a focused descendant loses
    // it as well.
    if (const auto focus = stage()->focus(); focus && isWithin(*focus, child))
        stage()->setFocus(nullptr);
    for (const auto& object : withDescendants(child)) {
        if (child.parent_ == this && isWithin(*object, child) && std::exchange(object->announced_, false))
            object->dispatchEvent(Event(REMOVED_FROM_STAGE));
    }
}

DisplayObjectPtr Sprite::childByName(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &DisplayObject::name);
    return found == children_.end() ? nullptr : *found;
}

bool Sprite::contains(const DisplayObject& object) const {
    return isWithin(object, *this);
}

void Sprite::setPerspective(std::optional<Perspective> perspective) {
    perspective_ = perspective;
    noteDisplayChange();
}

Rect Sprite::contentBounds() const {
    Rect all = graphics_.bounds();
    for (const auto& child : children_) {
        if (const Rect part = child->bounds(); !part.empty())
            all = all.united(part);
    }
    return all;
}

} // namespace runtime
