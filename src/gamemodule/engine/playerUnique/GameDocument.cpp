/*
 * Looks up an embedded asset by name and parses its text; since a throw leaves GameDocument's
 * cached root null, the next xml() tries again.
 */
#include "gamemodule/engine/playerUnique/GameDocument.h"

#include "runtime/core/Error.h"
#include "runtime/modules/Module.h"

namespace gamemodule {

using namespace runtime;

XmlElement parseEmbeddedDocument(std::string_view assetName) {
    const auto asset = Module::current().findAsset(assetName);
    if (!asset)
        throw Error("The game module holds no " + std::string(assetName), ErrorId::NotFound);
    return XmlElement::parse(asset->text());
}

} // namespace gamemodule
