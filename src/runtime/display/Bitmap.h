#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/imaging/Picture.h"

namespace runtime {

/// Shows a picture at one unit a pixel. Its whole rectangle takes pointer input, on behalf of its parent.
class Bitmap : public DisplayObject {
public:
    /// Without a picture it shows nothing and has no size.
    explicit Bitmap(PicturePtr picture = nullptr, bool smoothing = true);

    const PicturePtr& picture() const { return picture_; }
    void setPicture(PicturePtr picture);
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool smoothing);

    Rect contentBounds() const override;

private:
    PicturePtr picture_;
    bool smoothing_;
};

} // namespace runtime
