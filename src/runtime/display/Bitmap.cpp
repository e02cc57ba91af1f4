/*
 * Shows a picture through an artwork object that holds both the picture and the smoothing, so the
 * accessors read and change that object directly.
 */
#include "runtime/display/Bitmap.h"

#include "runtime/display/Revision.h"
#include "runtime/display/qt/PictureArtwork.h"

namespace runtime {

Bitmap::Bitmap(PicturePtr picture, bool smoothing)
    : artwork_(std::make_unique<PictureArtwork>(std::move(picture), smoothing)) {
    setMouseEnabled(false);
}

// Defined here because the unique_ptr needs the complete PictureArtwork to delete it.
Bitmap::~Bitmap() = default;

const PicturePtr& Bitmap::picture() const {
    return artwork_->picture;
}

void Bitmap::setPicture(PicturePtr picture) {
    changeDisplayed(artwork_->picture, std::move(picture));
}

bool Bitmap::smoothing() const {
    return artwork_->smoothing;
}

void Bitmap::setSmoothing(bool smoothing) {
    changeDisplayed(artwork_->smoothing, smoothing);
}

Rect Bitmap::contentBounds() const {
    return picture() ? picture()->rect() : Rect{};
}

const Artwork* Bitmap::artwork() const {
    // The artwork object exists even without a picture, so the picture decides.
    return picture() ? artwork_.get() : nullptr;
}

} // namespace runtime
