#pragma once

#include "runtime/core/Text.h"
#include "runtime/display/Clip.h"
#include "runtime/imaging/Picture.h"
#include "runtime/sound/Sound.h"

namespace runtime {

/// An asset as a module carries it. Each make call gives a new instance, and throws an Error when the asset is of
/// another kind or damaged. Copies are cheap and stay usable after the module is gone.
class AssetClass {
public:
    enum class Kind { Picture, Clip, Sound, Font, Data };

    /// An asset that belongs to no module.
    AssetClass(Kind kind, Bytes bytes);

    Kind kind() const;

    PicturePtr makePicture() const;
    ClipPtr makeClip() const;
    SoundPtr makeSound() const;
    /// The stored bytes, whatever the kind.
    Bytes bytes() const;
    /// The bytes as UTF-8, without a byte-order mark.
    std::string text() const;
};

} // namespace runtime
