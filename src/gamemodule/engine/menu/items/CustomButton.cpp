/*
 * Restyles the item and runs its actions, driven either by real pointer events or by an emulated
 * cursor that checkStates() polls. Both routes end in buttonOver(), buttonOut() and buttonClick(),
 * and share mouseIsOver_ as the record of whether the pointer is inside.
 */
#include "gamemodule/engine/menu/items/CustomButton.h"

#include "gamemodule/engine/assets/AssetLibrary.h"
#include "gamemodule/engine/core/ActionManager.h"
#include "gamemodule/engine/core/MouseEmulator.h"
#include "gamemodule/engine/core/Utility.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/input/PointerEvent.h"

#include <algorithm>

namespace gamemodule {

using namespace runtime;

void CustomButton::create() {
    MenuItemBase::create();
    handles_ += addEventListener(PointerEvent::OVER, [this] { buttonOver(); });
    handles_ += addEventListener(PointerEvent::OUT, [this] { buttonOut(); });
    handles_ += addEventListener(PointerEvent::RELEASE, [this] { buttonClick(); });
    setButtonMode(true);
    startFrames();
    checkStates();
}

void CustomButton::applyFilters() {
    rebuildFilters(mouseIsOver_);
}

void CustomButton::buttonOver() {
    // Recorded for an inactive button too, because followEmulatedCursor() compares against it and
    // would otherwise report the same entry at every check. It also has to be set before
    // applyFilters(), which reads it.
    mouseIsOver_ = true;
    if (!active_)
        return;

    fireSound("mouseOverSound");
    setTextColor(myRolloverColor_);
    if (const auto alpha = myData.child("rollover").findAttribute("alpha"))
        setAlpha(Utility::calculateValue(*alpha));
    if (bitmapSprite_ && myData.has("overSource"))
        bitmapSprite_->setPicture(AssetLibrary::getBitmap(myData.attribute("overSource")));
    applyFilters();
}

// Does not ask for active_, so a button that was disabled under the pointer still loses its
// rollover look.
void CustomButton::buttonOut() {
    mouseIsOver_ = false;
    setTextColor(myColor_);
    if (bitmapSprite_ && myData.has("overSource"))
        bitmapSprite_->setPicture(findPicture());
    setAlpha(myAlpha_);
    applyFilters();
}

void CustomButton::buttonClick() {
    fireSound("buttonClickSound");
    if (!active_)
        return;

    // One attribute can hold several actions: "a;b" runs a, then b, and `action2` follows them.
    for (const std::string& action : split(myAction_, ";"))
        ActionManager::doAction(action);
    if (myData.has("action2"))
        ActionManager::doAction(myData.attribute("action2"));
}

void CustomButton::fireSound(const std::string& action) const {
    if (myData.attribute("disableSound") != "true")
        ActionManager::doAction(action);
}

void CustomButton::checkStates() {
    MenuItemBase::checkStates();
    setText();
    if (emulatedMouse_)
        followEmulatedCursor();
}

void CustomButton::followEmulatedCursor() {
    auto* const emulator = MouseEmulator::REFERENCE();
    // Only a crossing of the box's edge goes further; a cursor that stays inside or outside
    // changes nothing.
    if (!emulator || boxContains(emulator->mousePoint()) == mouseIsOver_)
        return;

    if (mouseIsOver_) {
        MouseEmulator::release(*this);
        buttonOut();
    } else {
        emulator->activeButton = std::static_pointer_cast<CustomButton>(shared());
        buttonOver();
    }
}

bool CustomButton::boxContains(Point point) const {
    const Rect box{myData.number("x"), myData.number("y"), myData.number("width"), myData.number("height")};
    // The comparisons are strict, so a point on the edge shared by two adjoining buttons belongs
    // to neither.
    return point.x > box.x && point.x < box.right() && point.y > box.y && point.y < box.bottom();
}

bool CustomButton::isVisible(const DisplayObject& container) {
    return MouseEmulator::isVisible(container);
}

// Returns true only if the click was taken. An inactive button is turned away before
// buttonClick(), so it makes no sound here, unlike on a real release.
bool CustomButton::registerClick(double x, double y) {
    if (!isVisible(*this) || !boxContains({x, y}) || !active_)
        return false;

    // An action may drop the other owners of this button, and the lines after buttonClick() still
    // use its members.
    const auto keepAlive = shared();
    buttonClick();
    if (emulatedMouse_) {
        // Forgetting the pointer makes the next checkStates() enter the button afresh if the
        // cursor is still inside.
        mouseIsOver_ = false;
        MouseEmulator::release(*this);
    }
    return true;
}

std::vector<ImageExport> CustomButton::exportPNG() {
    std::vector<ImageExport> pictures;
    if (myData.has("src"))
        pictures.push_back(exportAs(myData.attribute("src")));
    if (myData.has("srcOver")) {
        // The rollover colour stays on the button, so the plain picture has to be taken before
        // this.
        setTextColor(myRolloverColor_, true);
        pictures.push_back(exportAs(myData.attribute("srcOver")));
    }
    return pictures;
}

ImageExport CustomButton::exportAs(std::string path) const {
    // A zero or negative size still yields one pixel.
    const auto side = [this](std::string_view name) { return std::max(toInt(myData.number(name)), 1); };
    const PicturePtr picture = Picture::create(side("width"), side("height"));
    picture->draw(*this, {.smooth = false});
    return {std::move(path), picture};
}

} // namespace gamemodule
