#pragma once

#include "runtime/core/Text.h"
#include "runtime/display/Clip.h"
#include "runtime/imaging/Picture.h"
#include "runtime/sound/Sound.h"

#include <functional>
#include <optional>

namespace runtime {

class AssetClass;
using AssetLookup = std::function<std::optional<AssetClass>(std::string_view name)>;

/// An asset as a module carries it. Each make call gives a new instance, and throws an Error when the asset is of
/// another kind or damaged. Copies are cheap and stay usable after the module is gone.
class AssetClass {
public:
    enum class Kind { Picture, Clip, Sound, Font, Data };

    /// An asset that belongs to no module.
    AssetClass(Kind kind, Bytes bytes);
    /// A clip finds the pictures that it shows through `siblings`.
    AssetClass(Kind kind, std::function<Bytes()> read, AssetLookup siblings);

    Kind kind() const { return kind_; }

    PicturePtr makePicture(Decoding decoding = Decoding::AtOnce) const;
    ClipPtr makeClip() const;
    SoundPtr makeSound() const;
    /// The stored bytes, whatever the kind.
    Bytes bytes() const;
    /// The bytes as UTF-8, without a byte-order mark.
    std::string text() const;

private:
    void expect(Kind kind) const;

    Kind kind_;
    std::function<Bytes()> read_;
    AssetLookup siblings_;
};

} // namespace runtime
