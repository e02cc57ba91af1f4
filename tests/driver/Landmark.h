#pragma once

#include "runtime/imaging/Picture.h"

#include <string>

namespace e2e {

/// A patch of a shipped picture, by which a screen is known.
struct Landmark {
    std::string name;
    runtime::PicturePtr picture;
    /// On the stage.
    runtime::Rect patch;
    /// Where the picture's corner lies on the stage.
    runtime::Point origin;

    /// Texts and objects may cover some of the patch, so it is enough that most of its pixels are the picture's.
    bool isIn(const runtime::Picture& capturedPatch) const;
};

} // namespace e2e
