#pragma once

#include "runtime/imaging/Picture.h"

#include <string>

namespace gamemodule {

/// One picture of the builder's export.
struct ImageExport {
    std::string imagePath = "test.png";
    runtime::PicturePtr imageData;
};

} // namespace gamemodule
