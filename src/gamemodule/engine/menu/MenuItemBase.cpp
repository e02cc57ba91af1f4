/*
 * Builds one menu item from its element and keeps it in step with the game variables. make()
 * constructs the object and then calls build(), which gathers values from the element and its
 * matching states, creates the medium, and starts opacity, pulse and the frame handler. Every
 * frame then rereads the switches, while filters are rebuilt on the "updateFilters" action and
 * text on request. The callbacks capture this, so dispose() must end them before the item is let
 * go.
 */
#include "gamemodule/engine/menu/MenuItemBase.h"

#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/assets/AssetLibrary.h"
#include "gamemodule/engine/core/ActionManager.h"
#include "gamemodule/engine/core/MouseEmulator.h"
#include "gamemodule/engine/core/Utility.h"
#include "gamemodule/engine/externalAPIs/ExternalAPIManager.h"
#include "gamemodule/engine/menu/ItemRules.h"
#include "gamemodule/engine/menu/MenuScreen.h"
#include "gamemodule/game/Preloader.h"
#include "runtime/core/time/Scheduler.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tracks.h"

#include <algorithm>
#include <cmath>

namespace gamemodule {

using namespace runtime;

namespace {

constexpr double PULSE_LOW_ALPHA = 0.2;
constexpr double PULSE_HALF_SECONDS = 0.5;
constexpr double SMALLEST_FITTED_SIZE = 3;
/// Bounds the sizes that fitting has to try.
constexpr double LARGEST_FONT_SIZE = 1000;

std::string fixXMLNewlines(const std::string& text) {
    return replaceAll(text, "\\n", "\n");
}

} // namespace

// The initialiser of switches_ reads myData, so myData has to stay declared ahead of it.
MenuItemBase::MenuItemBase(MenuScreen& screen, XmlElement item)
    : myData(std::move(item)), menuScreen_(std::static_pointer_cast<MenuScreen>(screen.shared())) {}

// Kept out of the constructor because create() and finishConstruction() are virtual, and a derived
// override is reached only once the whole object exists. The values come first, since create()
// uses them.
void MenuItemBase::build() {
    getDefaultValues();
    create();
    handles_ += ActionManager::registerAction("updateFilters", [this] { updateFilters(); });
    emulatedMouse_ = MouseEmulator::configured();
    finishConstruction();
}

void MenuItemBase::dispose() {
    frames_.cancel();
    handles_.clear();
    MouseEmulator::release(*this);
}

bool MenuItemBase::registerClick(double, double) {
    return false;
}

std::vector<ImageExport> MenuItemBase::exportPNG() {
    return {};
}

// A screen that no longer exists counts as inactive.
bool MenuItemBase::screenActive() const {
    const auto screen = menuScreen_.lock();
    return screen && screen->active();
}

Rgb MenuItemBase::readColor(const std::string& text) {
    return ItemRules::toColor(Utility::replaceText(text));
}

void MenuItemBase::getDefaultValues() {
    pullValuesFromNode(myData);
    checkForStateOverrides();
}

void MenuItemBase::pullValuesFromNode(const XmlElement& node) {
    // Each present value is its own fallback, so a node that lacks an attribute leaves the earlier
    // value standing.
    myAction_ = node.attribute("action", myAction_);
    myColor_ = node.attribute("color", myColor_);
    myRolloverColor_ = node.attribute("rollover", myRolloverColor_);
    myText_ = node.attribute("text", myText_);
    myAlpha_ = node.number("alpha", myAlpha_);
    // No state replaces these three.
    myFont_ = myData.attribute("font", myFont_);
    myFontSize_ = myData.attribute("fontsize", myFontSize_);
    myAlign_ = myData.attribute("align", myAlign_);
}

void MenuItemBase::checkForStateOverrides() {
    // States apply in document order, so of two that match, the later wins for the attributes both
    // name. A state without a varName uses the item's.
    for (const XmlElement& state : myData.children("state")) {
        if (ItemRules::matches(state, myData.attribute("varName")))
            pullValuesFromNode(state);
    }
}

void MenuItemBase::create() {
    if (myData.attribute("animation") == "pulse")
        fadeOutLoop();
    // A missing picture ends creation here: no scale, filters, opacity or frame handler, and so no
    // switches either. build() still goes on to finishConstruction().
    if (!createMedium())
        return;

    setScale(myData.number("scaleX", 1), myData.number("scaleY", 1));
    applyFilters();
    readInteractions();
    startOpacity();
    startFrames();
    checkStates();
}

bool MenuItemBase::createMedium() {
    const std::string medium = myData.attribute("medium");
    const Rect box{0, 0, myData.number("width"), myData.number("height")};
    if (medium == "clip") {
        // Unlike a missing picture, a missing clip does not stop creation; the item goes on
        // without a medium.
        if (const auto mediumClip = AssetLibrary::getClip(myData.attribute("id")))
            addChildAt(mediumClip, 0);
    } else if (medium == "text") {
        createText();
    } else if (medium == "bitmap") {
        const PicturePtr picture = findPicture();
        if (!picture)
            return false;
        bitmapSprite_ = addChild(std::make_shared<Bitmap>(picture));
    } else if (medium == "rect") {
        graphics().fillRect(box, SolidFill{.alpha = 0});
    } else if (medium == "rectFilled") {
        graphics().fillRect(box, SolidFill{ItemRules::toColor(myColor_)});
    }
    return true;
}

PicturePtr MenuItemBase::findPicture() const {
    // An id settles the matter: src and source are not tried even if it finds no picture. Only the
    // id has its placeholders filled.
    if (myData.has("id"))
        return AssetLibrary::getBitmap(Utility::replaceText(myData.attribute("id")));
    const PicturePtr picture = AssetLibrary::getBitmap(myData.attribute("src"));
    return picture ? picture : AssetLibrary::getBitmap(myData.attribute("source"));
}

void MenuItemBase::applyFilters() {
    rebuildFilters(false);
}

void MenuItemBase::rebuildFilters(bool rollover) {
    // Without filter elements the present filters are left alone; with elements that are all of
    // unknown types the list is empty and clears them.
    if (!myData.child("filter"))
        return;

    std::vector<Filter> myFilters;
    for (const XmlElement& element : myData.children("filter")) {
        if (const auto filter = ItemRules::getBitmapFilter(element, rollover))
            myFilters.push_back(*filter);
    }
    setFilters(std::move(myFilters));
}

void MenuItemBase::readInteractions() {
    for (const XmlElement& interaction : myData.children("interaction")) {
        // One alphaMouse interaction is enough to switch the fade on. The distance is taken from
        // the last interaction that gives one, whatever its type.
        interactionAlphaMouse_ |= interaction.attribute("type") == "alphaMouse";
        interactionAlphaMouseDistance_ = interaction.number("distance", interactionAlphaMouseDistance_);
    }
}

void MenuItemBase::startOpacity() {
    // A delayed fade ignores the alpha attribute: with fadeInAfter 2 the item stays at 0 for two
    // seconds and reaches 1 after three.
    if (!myData.has("fadeInAfter")) {
        setAlpha(myData.number("alpha", 1));
        return;
    }
    setAlpha(0);
    handles_ += tween(
        alphaTo(*this, 1),
        {.seconds = 1, .delaySeconds = myData.number("fadeInAfter"), .easing = Easing::CubicOut, .alongside = true});
}

// A full pulse lasts one second, half of it down to 0.2 and half back to 1. Each half adds its
// handle to handles_, so dispose() stops the cycle in either.
void MenuItemBase::fadeOutLoop() {
    handles_ += tween(alphaTo(*this, PULSE_LOW_ALPHA),
                      {.seconds = PULSE_HALF_SECONDS, .alongside = true, .onComplete = [this] { fadeInLoop(); }});
}

void MenuItemBase::fadeInLoop() {
    handles_ += tween(alphaTo(*this, 1),
                      {.seconds = PULSE_HALF_SECONDS, .alongside = true, .onComplete = [this] { fadeOutLoop(); }});
}

void MenuItemBase::startFrames() {
    frames_ = onFrame([this] {
        // Keeps the item until the call returns, even if enterFrame() drops the last other
        // reference.
        const auto keepAlive = shared();
        enterFrame();
    });
}

void MenuItemBase::enterFrame() {
    if (interactionAlphaMouse_)
        fadeByPointerDistance();
    checkStates();
}

void MenuItemBase::fadeByPointerDistance() {
    const Point pointer = pointerPosition();
    const double distance = std::hypot(pointer.x - width() / 2, pointer.y - height() / 2);
    const double radius = interactionAlphaMouseDistance_;
    // With a radius of 100 the result is 1 at about 33 from the middle, 0.67 at 50 and 0 at about
    // 83; closer in it exceeds 1, and between 83 and 100 it is negative. A radius of 0 takes the
    // other branch, so nothing is divided by it.
    setAlpha(distance < radius ? 1 - (distance - radius / 3) / (radius / 2) : 0);
}

void MenuItemBase::checkStates() {
    // In the builder every item is shown and the switches are not asked.
    if (Preloader::gameInBuilder()) {
        setVisible(true);
        return;
    }
    // Where the switches decide nothing the present state is kept, so a value set elsewhere
    // survives the frame.
    setVisible(switches_.visibility().value_or(visible()));
    active_ = switches_.enabling().value_or(active_);
}

void MenuItemBase::createText() {
    textFormat_ = {.font = Utility::replaceText(myFont_),
                   .size = fontSize(),
                   .color = readColor(myColor_),
                   .bold = myData.attribute("bold") == "true",
                   .align = parseTextAlign(Utility::replaceText(myAlign_)),
                   .leading = static_cast<double>(toInt(myData.number("leading")))};
    const bool selectable = myData.attribute("selectable") == "true";
    setMouseChildren(selectable);

    textField_ = std::make_shared<TextField>(textFormat_);
    textField_->setEmbedFonts(myData.attribute("embedFont") != "false" && textFormat_.font != "Arial");
    textField_->setSelectable(selectable);
    textField_->setMultiline(true);
    textField_->setWordWrap(true);
    // The field needs its format, wrapping and width before setText(), which measures the text to
    // fit it.
    textField_->setSize(myData.number("width"), myData.number("height"));
    setText();
    addChildAt(textField_, 0);
}

std::string MenuItemBase::getBaseText() const {
    return Utility::replaceText(myText_);
}

void MenuItemBase::setText() {
    if (!textField_)
        return;

    std::string text = getBaseText();
    // A translation may bring placeholders of its own, so they are filled a second time. Line
    // breaks are converted after that, so the translator gets the text with its \n still written
    // out.
    if (GameState::vars().skipTranslations != "true")
        text = Utility::replaceText(ExternalAPIManager::create().translateText(text));
    text = fixXMLNewlines(text);
    // Compares the finished text, which spares an unchanged one the fitting. lastText_ starts
    // without a value, so even an empty first text is set.
    if (text == lastText_)
        return;

    textField_->setText(text);
    lastText_ = std::move(text);
    fitText();
}

void MenuItemBase::fitText() {
    if (GameState::vars().skipTextResize != "true")
        sizeText();
    centreText();
}

void MenuItemBase::centreText() {
    // In a height of 40, text 20 high is put at 9; text taller than the box gets a negative
    // position and sticks out on both sides.
    textField_->setY((myData.number("height") - textField_->textHeight()) / 2 - 1);
}

void MenuItemBase::sizeText() {
    const int width = toInt(myData.number("width"));
    const int height = toInt(myData.number("height"));
    const auto overflows = [&] { return textField_->textWidth() > width || textField_->textHeight() > height; };

    // Starts from the full size each time, so a short text after a long one grows back.
    textFormat_.size = fontSize();
    textField_->setFormat(textFormat_);
    // Goes down in steps of 1 and not below 3: a size of 12 can end at 3, while 3.5 stays as it
    // is. Text that overflows even then is left so.
    while (overflows() && textFormat_.size - 1 >= SMALLEST_FITTED_SIZE) {
        --textFormat_.size;
        textField_->setFormat(textFormat_);
    }
    textField_->setSize(myData.number("width"), myData.number("height") + 2 * TextField::GUTTER);
}

double MenuItemBase::fontSize() const {
    const double size = toNumber(Utility::replaceText(myFontSize_));
    // NaN is caught first because clamp() cannot bring it into range; such a text gets the default
    // size of TextFormat.
    return std::isnan(size) ? TextFormat().size : std::clamp(size, 1.0, LARGEST_FONT_SIZE);
}

void MenuItemBase::setTextColor(const std::string& color, bool formatOnly) {
    if (!textField_)
        return;
    // Works on a copy, so with formatOnly the stored format keeps the old colour, and the next
    // sizeText() brings that back.
    TextFormat format = textFormat_;
    format.color = readColor(color);
    textField_->setFormat(format);
    if (formatOnly)
        return;
    textFormat_ = format;
    textField_->setDefaultFormat(format);
}

} // namespace gamemodule
