#pragma once

#include "runtime/imaging/Picture.h"

#include <string>

namespace gamemodule {

/// A source of pictures for the scene viewer's capture mode.
class CaptureInterface {
public:
    virtual ~CaptureInterface() = default;

    virtual runtime::PicturePtr getBitmapData(const std::string& name) = 0;
};

} // namespace gamemodule
