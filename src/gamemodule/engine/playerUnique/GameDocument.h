#pragma once

#include "runtime/core/ClassDomain.h"
#include "runtime/xml/XmlElement.h"

#include <string_view>
#include <utility>

namespace gamemodule {

/// Throws an Error when the running module lacks that asset or it is no XML.
runtime::XmlElement parseEmbeddedDocument(std::string_view assetName);

/// A document that the module embeds as Holder::ASSET_NAME, parsed at its first use. What is absent is the null
/// element.
template <class Holder>
class GameDocument {
public:
    /// The root element.
    static runtime::XmlElement xml() {
        auto& root = runtime::single<State>().root;
        if (!root)
            root = parseEmbeddedDocument(Holder::ASSET_NAME);
        return root;
    }
    static void replaceXML(runtime::XmlElement root) { runtime::single<State>().root = std::move(root); }

    static runtime::XmlElement config() { return xml().child("config"); }
    static runtime::XmlElement getConfig(std::string_view name) { return config().child(name); }
    static runtime::XmlElement presetGameVars() { return xml().child("gameVars"); }

private:
    struct State {
        runtime::XmlElement root;
    };
};

} // namespace gamemodule
