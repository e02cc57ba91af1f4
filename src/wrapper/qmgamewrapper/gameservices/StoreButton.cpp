/*
 * Gives the corner button a small white text field as its badge, which stays empty until
 * setBadge() writes a count into it.
 */
#include "wrapper/qmgamewrapper/gameservices/StoreButton.h"

namespace wrapper {

using namespace runtime;

StoreButton::StoreButton(const std::string& name, Callback<> onTap) : CornerButton(name, std::move(onTap)) {
    badge_ = addChild(std::make_shared<TextField>(
        TextFormat{.font = "Cooper Black", .size = 20, .color = 0xFFFFFF, .align = TextAlign::Center}));
    badge_->setPosition(65, 70);
    badge_->setSize(40, 30);
    badge_->setSelectable(false);
    badge_->setEmbedFonts(true);
}

} // namespace wrapper
