#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/imaging/Picture.h"

namespace runtime {

class PictureArtwork;

/// Shows a picture at one unit a pixel. Its whole rectangle takes pointer input, on behalf of its parent.
class Bitmap : public DisplayObject {
public:
    /// Without a picture it shows nothing and has no size.
    explicit Bitmap(PicturePtr picture = nullptr, bool smoothing = true);
    ~Bitmap() override;

    const PicturePtr& picture() const;
    void setPicture(PicturePtr picture);
    /// A stage that is itself scaled smooths every picture.
    bool smoothing() const;
    void setSmoothing(bool smoothing);

    Rect contentBounds() const override;
    const Artwork* artwork() const override;

private:
    std::unique_ptr<PictureArtwork> artwork_;
};

} // namespace runtime
