#pragma once

#include "gamemodule/engine/hiddenObject/rules/SceneEntries.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"

#include <memory>
#include <string>

namespace gamemodule {

/// One picture of a scene: scenery, a ghost, or something that the player may be asked to find.
class HiddenObjectItem : public runtime::Clip {
public:
    enum class AnimationState { Normal, FadeOut, Invisible, FadeIn };

    static constexpr double FADE_IN_SECONDS = 0.3;

    explicit HiddenObjectItem(runtime::XmlElement element);

    /// In scene units. A picture that is not registered has a place but no size.
    runtime::Rect box() const { return {x(), y(), width(), height()}; }
    AnimationState animationState() const { return animationState_; }

    /// The item's part in the scene's build animation.
    void fadeIn(double delaySeconds);
    /// One clock tick, at which a ghost may begin to fade.
    void animate();
    /// Flashes white and vanishes; in colour mode it regains its colour and stays.
    void found();
    /// Flashes until it is found.
    void showHint();
    void colorItem();

    const runtime::XmlElement myData;
    const ItemType type;
    const std::string groupName;
    const std::shared_ptr<runtime::Bitmap> myBitmap;
    /// Whether a tap may find it.
    bool active = false;
    bool wasFound = false;

private:
    void lightUp();

    bool colored_ = true;
    AnimationState animationState_ = AnimationState::Normal;
    runtime::Handle flashing_;
    runtime::HandleSet tweens_;
};

using HiddenObjectItemPtr = std::shared_ptr<HiddenObjectItem>;

} // namespace gamemodule
