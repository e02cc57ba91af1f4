#pragma once

#include "gamemodule/engine/EmulatedMouseClickInterface.h"
#include "gamemodule/engine/menu/ImageExport.h"
#include "gamemodule/engine/menu/ItemSwitches.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextFormat.h"
#include "runtime/xml/XmlElement.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace runtime {
class Bitmap;
class TextField;
} // namespace runtime

namespace gamemodule {

class MenuScreen;

/// The item type "static" and the base of all others: one medium (clip, text, picture or rectangle) with its filters,
/// states, fades, and rules of visibility and enabling. docs/menu-items.md lists the attributes.
class MenuItemBase : public runtime::Sprite, public EmulatedMouseClickInterface {
public:
    /// The way to get an item: constructs a T and then builds it.
    template <class T>
    static std::shared_ptr<MenuItemBase> make(MenuScreen& screen, const runtime::XmlElement& item) {
        const std::shared_ptr<MenuItemBase> made = std::make_shared<T>(screen, item);
        made->build();
        return made;
    }

    MenuItemBase(MenuScreen& screen, runtime::XmlElement item);

    /// After this no action, frame, pointer or key reaches the item. It stays on the display.
    virtual void dispose();
    bool registerClick(double x, double y) override;
    virtual std::vector<ImageExport> exportPNG();

    void updateFilters() { applyFilters(); }
    void updateText() { setText(); }
    /// The two halves of the pulse; each starts the other.
    void fadeOutLoop();
    void fadeInLoop();

    runtime::XmlElement myData;

protected:
    virtual void create();
    /// A type's own part of the construction, after the base's has finished.
    virtual void finishConstruction() {}
    virtual void applyFilters();
    /// Runs at creation and on every frame, so it must change nothing unless a variable has changed.
    virtual void checkStates();
    virtual void enterFrame();
    virtual std::string getBaseText() const;

    /// Pulls the item's own values and then those of its matching states. Nothing is reset first.
    void getDefaultValues();
    /// Evaluates the text, and shows and fits it if it has changed. Does nothing for the other media.
    void setText();
    /// Shrinks the text into the item's box, unless `skipTextResize` is on, and centres it.
    void fitText();
    /// Puts the laid-out text halfway down the item's `height`.
    void centreText();
    /// `color` may hold placeholders. With `formatOnly` it colours the present text, and text set later does not take
    /// it.
    void setTextColor(const std::string& color, bool formatOnly = false);
    void rebuildFilters(bool rollover);
    /// The picture that `id`, `src` or `source` names; null when there is none.
    runtime::PicturePtr findPicture() const;
    void startFrames();
    /// False once the screen's disposal has begun.
    bool screenActive() const;

    /// A colour as documents write it: a number, after placeholders are filled.
    static runtime::Rgb readColor(const std::string& text);

    /// Null for the other media.
    std::shared_ptr<runtime::TextField> textField_;
    std::shared_ptr<runtime::Bitmap> bitmapSprite_;
    /// Enabled; see `enableVar`.
    bool active_ = true;
    bool emulatedMouse_ = false;
    std::string myAction_ = "undefined";
    std::string myColor_ = "0x000000";
    std::string myRolloverColor_ = "0xFF0000";
    double myAlpha_ = 1;
    /// Cancelled by dispose().
    runtime::HandleSet handles_;

private:
    void build();
    void pullValuesFromNode(const runtime::XmlElement& node);
    void checkForStateOverrides();
    /// Gives false for a picture that is missing.
    bool createMedium();
    void createText();
    void sizeText();
    double fontSize() const;
    void readInteractions();
    void startOpacity();
    void fadeByPointerDistance();

    std::weak_ptr<MenuScreen> menuScreen_;
    ItemSwitches switches_{myData};
    std::string myText_ = "default text";
    std::string myFont_ = "Arial";
    std::string myFontSize_ = "10";
    std::string myAlign_ = "left";
    runtime::TextFormat textFormat_;
    std::optional<std::string> lastText_;
    bool interactionAlphaMouse_ = false;
    double interactionAlphaMouseDistance_ = 100;
    runtime::Handle frames_;
};

} // namespace gamemodule
