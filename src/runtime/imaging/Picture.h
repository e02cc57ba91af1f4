#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/core/Text.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace runtime {

class DisplayObject;
struct PictureFile;
class Picture;
using PicturePtr = std::shared_ptr<Picture>;

struct DrawOptions {
    Matrix matrix;
    double alpha = 1;
    /// Off, the pictures within a display object keep their own setting.
    bool smooth = true;
};

enum class Decoding {
    AtOnce,
    /// Spares the time and memory of a picture that may never show. The file's frame and size are checked at once; if
    /// its content proves damaged later, that is written to the device log and the picture is transparent.
    OnFirstUse,
};

/// A grid of pixels. Whatever shows a picture repaints when the picture changes.
/// Rectangles and points are cut to whole pixels, and what falls outside either picture is left out.
class Picture {
public:
    /// The library's image; defined in imaging/qt for the runtime's own sources.
    struct Pixels;

    static constexpr int MAX_SIDE = 8192;
    static constexpr int MAX_PIXELS = 4096 * 4096;

    /// Throws an Error for a size below 1 or beyond the limits.
    static void requireSize(int width, int height);
    /// An opaque picture ignores the alpha of `fill`. Throws as requireSize() does.
    static PicturePtr create(int width, int height, bool transparent = true, Argb fill = 0);
    /// Reads PNG, JPEG and GIF. Throws an Error for anything else, for damaged data and for a size beyond the limits.
    static PicturePtr decode(std::string_view bytes, Decoding decoding = Decoding::AtOnce);

    explicit Picture(std::unique_ptr<Pixels> pixels);
    explicit Picture(PictureFile file);
    ~Picture();

    int width() const;
    int height() const;
    Rect rect() const;
    bool transparent() const;

    /// 0 outside the picture.
    Argb pixel(int x, int y) const;
    void setPixel(int x, int y, Argb color);
    /// Replaces the pixels, without blending.
    void fillRect(const Rect& area, Argb color);
    /// With `blend` the source is drawn over this picture; without, it replaces the pixels.
    void copyPixels(const Picture& source, const Rect& sourceArea, Point destination, bool blend = false);
    void draw(const Picture& source, const DrawOptions& options = {});
    /// Draws the object's content and filters; its own place, scale, rotation, alpha and visibility play no part.
    void draw(const DisplayObject& source, const DrawOptions& options = {});

    PicturePtr clone() const;
    /// The smallest rectangle that holds every pixel that is not fully transparent; empty when there is none.
    Rect opaqueBounds() const;
    /// `quality` is 1 to 100.
    Bytes encodeJpeg(int quality) const;
    Bytes encodePng() const;

    const Pixels& pixels() const;
    /// Counts as a change.
    Pixels& editPixels();
    /// Grows with every change.
    std::uint64_t revision() const { return revision_; }

private:
    struct Undecoded;

    /// Exactly one of the two is set.
    mutable std::unique_ptr<Undecoded> undecoded_;
    mutable std::unique_ptr<Pixels> pixels_;
    std::uint64_t revision_ = 0;
};

} // namespace runtime
