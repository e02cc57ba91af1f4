#include "runtime/display/qt/PictureArtwork.h"

#include "runtime/imaging/qt/Pixels.h"

namespace runtime {

Fingerprint fingerprintOf(const Picture& picture) {
    // Unlike an address, the key of an image is never used again.
    return Fingerprint().add(picture.pixels().image.cacheKey(), picture.revision());
}

void PictureArtwork::paint(QPainter& painter, Smoothing wanted) const {
    picture->pixels().paint(painter, smoothing || wanted == Smoothing::Always);
}

} // namespace runtime
