/*
 * Turns an item element into a display object of the class its type names, and stands in for it on
 * the screen. The holder stays while its item is replaced: each creation looks the type up in a
 * table, disposes the old item, makes a new one from myData and places the holder. Clicks, exports
 * and disposal are passed on to the present item, if there is one.
 */
#include "gamemodule/engine/menu/MenuItem.h"

#include "gamemodule/engine/core/ActionManager.h"
#include "gamemodule/engine/core/Utility.h"
#include "gamemodule/engine/menu/MenuScreen.h"
#include "gamemodule/engine/menu/items/CPMStarItem.h"
#include "gamemodule/engine/menu/items/CPMStarItem2.h"
#include "gamemodule/engine/menu/items/CustomBar.h"
#include "gamemodule/engine/menu/items/CustomButtonWithStates.h"
#include "gamemodule/engine/menu/items/CustomIndicator.h"
#include "gamemodule/engine/menu/items/CustomStateButton.h"
#include "gamemodule/engine/menu/items/CustomTextInput.h"
#include "gamemodule/engine/menu/items/GameElementItem.h"
#include "gamemodule/engine/menu/particles/ParticleEffectItem.h"
#include "gamemodule/engine/menu/pictures/GallerySelectorItem.h"
#include "gamemodule/engine/menu/pictures/HiddenObjectSceneSelectorItem.h"
#include "gamemodule/engine/menu/pictures/SceneSelectorItem.h"
#include "gamemodule/engine/menu/pictures/SceneViewItem.h"
#include "gamemodule/engine/menu/pictures/SharedPictureItem.h"

#include <algorithm>

namespace gamemodule {

using namespace runtime;

namespace {

struct ItemType {
    // Matched exactly, capitals included, against the element's type attribute.
    std::string_view name;
    std::shared_ptr<MenuItemBase> (*make)(MenuScreen&, const XmlElement&);
};

// A new item type needs a row here; without one its holder is left without an item.
constexpr ItemType ITEM_TYPES[] = {
    {"static", MenuItemBase::make<MenuItemBase>},
    {"button", MenuItemBase::make<CustomButton>},
    {"bar", MenuItemBase::make<CustomBar>},
    {"indicator", MenuItemBase::make<CustomIndicator>},
    {"stateButton", MenuItemBase::make<CustomStateButton>},
    {"stateButton2", MenuItemBase::make<CustomButtonWithStates>},
    {"cpmstar", MenuItemBase::make<CPMStarItem>},
    {"cpmstar2", MenuItemBase::make<CPMStarItem2>},
    {"sceneSelector", MenuItemBase::make<SceneSelectorItem>},
    {"sceneViewer", MenuItemBase::make<SceneViewItem>},
    {"gameElement", MenuItemBase::make<GameElementItem>},
    {"sharedPicture", MenuItemBase::make<SharedPictureItem>},
    {"gallerySelector", MenuItemBase::make<GallerySelectorItem>},
    {"textInput", MenuItemBase::make<CustomTextInput>},
    {"particleEffect", MenuItemBase::make<ParticleEffectItem>},
    {"hoSceneSelector", MenuItemBase::make<HiddenObjectSceneSelectorItem>},
};

} // namespace

std::shared_ptr<MenuItem> MenuItem::create(MenuScreen& screen, XmlElement item) {
    // The item is made only once a shared_ptr owns the holder, because createItem() calls
    // shared().
    const auto holder = std::make_shared<MenuItem>(screen, std::move(item));
    holder->createItem();
    return holder;
}

// The screen is held weakly: it owns its holders, and an owning pointer back would keep both alive
// for good.
MenuItem::MenuItem(MenuScreen& screen, XmlElement item)
    : myData(std::move(item)), screen_(std::static_pointer_cast<MenuScreen>(screen.shared())) {
    setVisible(myData.attribute("visible", "true") == "true");
    setName(myData.attribute("name"));
    if (myData.attribute("mouseEnabled") == "false") {
        setMouseEnabled(false);
        setMouseChildren(false);
    }
}

void MenuItem::createItem() {
    // Making an item can change the menu, and the screen's disposal drops its holders; this
    // reference keeps the holder until the end of the function.
    const auto keepAlive = shared();
    const auto screen = screen_.lock();
    const auto type = std::ranges::find(ITEM_TYPES, myData.attribute("type"), &ItemType::name);
    // With an unknown type or a screen that is gone nothing is disposed, so an earlier item stays
    // and is only placed again.
    if (screen && type != std::end(ITEM_TYPES)) {
        dispose();
        removeChildren();
        myItem_ = addChild(type->make(*screen, myData));
        // The screen may have been disposed while make() ran. That disposal could not reach the
        // new item, which was not yet in myItem_, so it is disposed here.
        if (!screen->active())
            dispose();
    }
    if (myItem_)
        setPosition(Utility::calculateValue(myData.attribute("x")), Utility::calculateValue(myData.attribute("y")));
}

void MenuItem::updateData(const XmlElement& item) {
    myData = myData.replaceWith(item);
    createItem();
}

void MenuItem::triggerAction() {
    ActionManager::doAction(myData.attribute("action"));
}

void MenuItem::dispose() {
    if (myItem_)
        myItem_->dispose();
}

bool MenuItem::registerClick(double x, double y) {
    return myItem_ && myItem_->registerClick(x, y);
}

std::vector<ImageExport> MenuItem::exportPNG() {
    return myItem_ ? myItem_->exportPNG() : std::vector<ImageExport>();
}

} // namespace gamemodule
