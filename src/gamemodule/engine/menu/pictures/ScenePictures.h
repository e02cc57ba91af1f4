#pragma once

#include "runtime/imaging/Picture.h"

#include <cstddef>
#include <functional>
#include <optional>

/// The asset library's list "images", with the `imageSet` elements that the config document has for it.
namespace gamemodule::ScenePictures {

std::size_t count();
/// Null when the list has no picture there.
runtime::PicturePtr picture(std::size_t index);
std::optional<runtime::Rect> thumbArea(std::size_t index);

/// For cuts whose sizes come from a document: null in place of the error for a size that no picture can have.
runtime::PicturePtr tryCut(const std::function<runtime::PicturePtr()>& cut);

} // namespace gamemodule::ScenePictures
