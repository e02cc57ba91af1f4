/*
 * Presents a picture as artwork, reading its bounds, opacity and pixels through the pointer at
 * each call, so the pointer must not be null.
 */
#pragma once

#include "runtime/display/qt/Artwork.h"
#include "runtime/imaging/Picture.h"

namespace runtime {

Fingerprint fingerprintOf(const Picture& picture);

/// Only given out while it has a picture.
class PictureArtwork : public Artwork {
public:
    PictureArtwork(PicturePtr picture, bool smoothing) : picture(std::move(picture)), smoothing(smoothing) {}

    Rect bounds() const override { return picture->rect(); }
    // Smoothing changes the painted pixels, so switching it must change the fingerprint.
    Fingerprint fingerprint() const override { return fingerprintOf(*picture).add(smoothing); }
    void paint(QPainter& painter, Smoothing wanted) const override;
    bool opaque() const override { return !picture->transparent(); }

    PicturePtr picture;
    bool smoothing;
};

} // namespace runtime
