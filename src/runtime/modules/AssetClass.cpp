/*
 * Turns stored bytes into pictures, clips and sounds on demand. Each make method first checks the
 * kind, then reads the bytes anew through the read function, so nothing decoded is kept here. A
 * clip also resolves its pictures through the sibling lookup.
 */
#include "runtime/modules/AssetClass.h"

#include "runtime/core/Error.h"
#include "runtime/modules/DisplayTree.h"

namespace runtime {

// The bytes sit behind a shared pointer because copying a std::function copies what it captured;
// copies of the asset thus share one buffer.
AssetClass::AssetClass(Kind kind, Bytes bytes)
    : AssetClass(
          kind, [held = std::make_shared<const Bytes>(std::move(bytes))] { return *held; },
          [](std::string_view) { return std::nullopt; }) {}

AssetClass::AssetClass(Kind kind, std::function<Bytes()> read, AssetLookup siblings)
    : kind_(kind), read_(std::move(read)), siblings_(std::move(siblings)) {}

PicturePtr AssetClass::makePicture(Decoding decoding) const {
    expect(Kind::Picture);
    return Picture::decode(bytes(), decoding);
}

ClipPtr AssetClass::makeClip() const {
    expect(Kind::Clip);
    return buildDisplayTree(XmlElement::parse(bytes()), siblings_, Decoding::AtOnce);
}

SoundPtr AssetClass::makeSound() const {
    expect(Kind::Sound);
    return Sound::decode(bytes());
}

Bytes AssetClass::bytes() const {
    return read_();
}

std::string AssetClass::text() const {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    std::string text = bytes();
    if (text.starts_with(BYTE_ORDER_MARK))
        text.erase(0, BYTE_ORDER_MARK.size());
    return text;
}

void AssetClass::expect(Kind kind) const {
    if (kind_ != kind)
        throw Error("The asset is of another kind", ErrorId::WrongType);
}

} // namespace runtime
