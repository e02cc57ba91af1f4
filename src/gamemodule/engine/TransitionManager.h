#pragma once

#include "gamemodule/engine/transitions/core/Transitions.h"
#include "runtime/core/values/Function.h"
#include "runtime/display/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace gamemodule {

/// A layer that plays a transition between two pictures of the stage. It is empty while it is idle.
class TransitionManager : public runtime::Sprite {
public:
    explicit TransitionManager(int x = 0, int y = 0, int width = 0, int height = 0);

    /// The logical size, which a stage-size picture is scaled to cover. Setting it scales nothing.
    int width() const { return width_; }
    int height() const { return height_; }
    void setWidth(int width) { width_ = width; }
    void setHeight(int height) { height_ = height; }
    /// That of the main stage while the manager is on none.
    runtime::Size stageSize() const;

    /// A handler gets the event given to complete() as its one argument.
    void addCompleteHandler(runtime::Function handler);
    /// Removes one occurrence.
    void removeCompleteHandler(const runtime::Function& handler);

    /// A stage-size picture of `source`, which has the logical size.
    runtime::PicturePtr drawBitmapClean(const runtime::DisplayObject& source) const;
    /// Both pictures have the stage's size. A transition that still runs is dropped, without a completion of its own.
    void doTransition(runtime::PicturePtr outgoing, runtime::PicturePtr incoming);
    void complete(const runtime::Value& event = {});

    /// The outgoing and the incoming picture.
    runtime::PicturePtr bitmap1;
    runtime::PicturePtr bitmap2;
    /// A name that is not registered, as this one, gives the cross-fade.
    std::string currentTransition = "splitSlide";
    /// Scales the length of those transitions that have no fixed one.
    double transitionTime = 1;
    Transitions transitions;

private:
    void stopTransition();

    int width_;
    int height_;
    std::shared_ptr<ITransition> running_;
    std::vector<runtime::Function> completeHandlers_;
    runtime::Handle frames_;
};

} // namespace gamemodule
