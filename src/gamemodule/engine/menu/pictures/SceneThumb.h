#pragma once

#include "gamemodule/engine/EmulatedMouseClickInterface.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

#include <memory>

namespace gamemodule {

/// A scene's picture that starts a new game at that scene, or lies under a dark cover while the scene is locked.
class SceneThumb : public runtime::Sprite, public EmulatedMouseClickInterface {
public:
    /// The scene's number is also its level id.
    explicit SceneThumb(int scene);

    int myID() const { return myID_; }

    /// Shows the picture and decides the lock, once and for all, by `highestSceneReached`.
    void receiveBitmapData(runtime::PicturePtr picture);
    /// Scales the thumbnail, up or down, to fit the size.
    void constrain(double maxWidth, double maxHeight);
    void enable();
    void disable();
    void dispose();

    /// The point plays no part.
    bool registerClick(double x, double y) override;
    static bool isVisible(const runtime::DisplayObject& container);

private:
    void mouseIn();
    void mouseOut();
    void mouseClick();
    void fillOverlay(runtime::SolidFill fill);
    void followEmulatedCursor();

    int myID_;
    double myWidth_ = 0;
    double myHeight_ = 0;
    std::shared_ptr<runtime::Shape> overlay_ = std::make_shared<runtime::Shape>();
    bool locked_ = true;
    bool active_ = false;
    bool mouseIsOver_ = false;
    runtime::HandleSet pointerListeners_;
    runtime::Handle frames_;
};

} // namespace gamemodule
