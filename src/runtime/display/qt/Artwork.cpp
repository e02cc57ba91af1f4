/*
 * Turns bounds() into a path of one rectangle, for artworks that do not override outline().
 */
#include "runtime/display/qt/Artwork.h"

#include "runtime/imaging/qt/Conversions.h"

#include <QPainterPath>

namespace runtime {

QPainterPath Artwork::outline() const {
    QPainterPath path;
    path.addRect(toQt(bounds()));
    return path;
}

} // namespace runtime
