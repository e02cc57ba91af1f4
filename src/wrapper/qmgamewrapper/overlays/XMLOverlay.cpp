#include "wrapper/qmgamewrapper/overlays/XMLOverlay.h"

#include "runtime/display/Stage.h"
#include "runtime/modules/Module.h"
#include "runtime/system/Application.h"
#include "wrapper/assets/AssetLibrary.h"
#include "wrapper/natives/net/DeviceSharedObject.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/menu/MenuScreenManager.h"
#include "wrapper/qmgamewrapper/screens/DesignSpace.h"
#include "wrapper/qmgamewrapper/settings/GameConfig.h"

#include <algorithm>

namespace wrapper {

using namespace runtime;

namespace {

/// The notification opt-ins do not ask again in a run in which the player has closed them.
bool staysClosed(std::string_view overlayName) {
    return overlayName == "notifyDynamic" || overlayName == "notifyHiddenObject";
}

/// `room` is what the panel leaves free along one axis, and `farSide` that axis's name for its end.
double alignedOffset(std::string_view alignment, std::string_view farSide, double room) {
    if (alignment == farSide)
        return room;
    return alignment == "center" ? room / 2 : 0;
}

} // namespace

XMLOverlay::XMLOverlay(std::string name) : overlayName(std::move(name)) {
    display_->setName(overlayName);
    const std::string fileName = overlayName + MODULE_EXTENSION;
    QMGameWrapper::textDebug("Loading:" + fileName);
    AssetLibrary::loadAssetPackage(
        fileName, [this] { onAssetsLoaded(); },
        [this] { QMGameWrapper::textDebug(overlayName + ": the overlay's package failed to load"); });
}

void XMLOverlay::setAlign(std::string horizontal, std::string vertical) {
    alignX_ = std::move(horizontal);
    alignY_ = std::move(vertical);
}

void XMLOverlay::onAssetsLoaded() {
    QMGameWrapper::textDebug("OVERLAY - Assets Loaded:" + overlayName);
    const XmlElement document = readDocument();
    config_ = document.child("config");
    if (!config_)
        return QMGameWrapper::textDebug(overlayName + ": the overlay's package holds no usable document");

    menus_ = display_->addChild(std::make_shared<MenuScreenManager>(document, overlayName));
    drawBackground();
    placeMenus();
    if (const auto location = std::exchange(pendingLocation_, std::nullopt))
        checkOverlay(*location);
}

XmlElement XMLOverlay::readDocument() const {
    const AssetInstance asset = AssetLibrary::getInstance(overlayName + ".xml");
    try {
        if (const auto* text = std::get_if<std::string>(&asset))
            return XmlElement::parse(*text);
    } catch (const std::exception& error) {
        QMGameWrapper::textDebug(overlayName + ": " + error.what());
    }
    return {};
}

void XMLOverlay::drawBackground() {
    const XmlElement background = config_.child("background");
    const std::string type = background.attribute("type");
    if (type != "black" && type != "white")
        return;
    const SolidFill fill{type == "black" ? 0x000000u : 0xFFFFFFu, background.number("alpha")};
    if (type == "black")
        QMGameWrapper::textDebug("Drawing black background for overlay with alpha of:" + toText(fill.alpha));
    const Size space = DesignSpace::size();
    display_->graphics().fillRect({0, 0, space.width, space.height}, fill);
}

void XMLOverlay::placeMenus() {
    if (alignX_ == USE_DEFAULT)
        alignX_ = config_.attribute("alignX");
    if (alignY_ == USE_DEFAULT)
        alignY_ = config_.attribute("alignY");

    const Size space = DesignSpace::size();
    const Size panel{config_.number("width"), config_.number("height")};
    menus_->setPosition(alignedOffset(alignX_, "right", space.width - panel.width),
                        alignedOffset(alignY_, "bottom", space.height - panel.height));

    const auto pair = [](double first, double second) { return toText(first) + " x " + toText(second); };
    QMGameWrapper::textDebug(overlayName + " design size:" + pair(space.width, space.height) +
                             " panel size:" + pair(panel.width, panel.height) + " alignment:" + alignX_ + "," +
                             alignY_ + " position:" + pair(menus_->x(), menus_->y()));
}

void XMLOverlay::checkOverlay(std::string_view location) {
    QMGameWrapper::textDebug("game location:" + std::string(location));
    if (!menus_) {
        pendingLocation_ = location;
        return;
    }
    const std::vector<std::string> visibleOn = split(config_.attribute("visibleOn"), ",");
    const bool matches = std::ranges::find(visibleOn, location) != visibleOn.end();
    QMGameWrapper::textDebug(overlayName + " Check Overlay " + Value(matches).toText());
    if (matches)
        setMenuLocationAndDisplay();
    else if (config_.attribute("autoHide") != "false")
        close();
}

void XMLOverlay::setMenuLocationAndDisplay() {
    if (!menus_ || (closedByUser && staysClosed(overlayName)))
        return;
    const std::string menuId = startMenu();
    QMGameWrapper::textDebug(overlayName + " Showing Menu " + menuId);
    showMenu(menuId);

    Application::current().stage().addChildAt(display_, std::max(0, toInt(config_.number("layerPosition", 1))));
    if (DesignSpace::stretch(*display_)) {
        QMGameWrapper::textDebug("Scaling Overlay. x:" + toText(display_->scaleX()) +
                                 "  y:" + toText(display_->scaleY()));
    }
}

std::string XMLOverlay::startMenu() const {
    const XmlElement choice = config_.child("initialMenu");
    if (choice.attribute("type") != "determinedByVariable")
        return config_.attribute("defaultMenu", "root");
    const DeviceSharedObject* store = DeviceSharedObject::instance();
    const bool isSet = store && store->get(GameConfig::replaceText(choice.attribute("varName"))).toText() == "true";
    return choice.attribute(isSet ? "ifTrue" : "ifFalse");
}

void XMLOverlay::showMenu(std::string_view menuId) {
    if (menus_)
        menus_->renderMenu(menuId);
}

void XMLOverlay::close() {
    display_->removeFromParent();
}

} // namespace wrapper
