/*
 * Opens a ZIP archive, checks its XML header and turns the asset list into AssetClass values that
 * read their entries only when asked. Each asset holds the archive and the list itself, so it does
 * not depend on its Module. The running module is kept as a single object of the class domain, set
 * by makeCurrent() and read by current(). Display trees are built anew on each call, with pictures
 * looked up among the registered assets.
 */
#include "runtime/modules/Module.h"

#include "runtime/core/ClassDomain.h"
#include "runtime/core/Error.h"
#include "runtime/modules/DisplayTree.h"
#include "runtime/storage/ZipArchive.h"

#include <algorithm>
#include <array>

namespace runtime {
namespace {

constexpr char HEADER_ENTRY[] = "module.xml";
constexpr std::size_t MAX_ASSETS = 4096;
/// Counted for each asset, since any number of them can share one entry.
constexpr std::size_t MAX_ASSET_BYTES = 256 << 20;
constexpr double MAX_FRAME_RATE = 240;

constexpr std::array<std::pair<std::string_view, AssetClass::Kind>, 5> KINDS{{
    {"picture", AssetClass::Kind::Picture},
    {"clip", AssetClass::Kind::Clip},
    {"sound", AssetClass::Kind::Sound},
    {"font", AssetClass::Kind::Font},
    {"data", AssetClass::Kind::Data},
}};

// Gives the pointer a type of its own, since single() finds its object by type.
struct CurrentModule {
    std::shared_ptr<const Module> module;
};

[[noreturn]] void reject(const std::string& reason) {
    throw Error("Bad module: " + reason, ErrorId::Parse);
}

double readPositive(const XmlElement& header, const std::string& attribute, double limit) {
    const double number = header.number(attribute);
    // Written as a negated range so that NaN, for which both comparisons are false, is rejected
    // along with zero and negative numbers.
    if (!(number > 0 && number <= limit))
        reject("its " + attribute + " is missing or out of range");
    return number;
}

// An asset without an `entry` attribute is stored under its own name.
std::string entryOf(const XmlElement& asset) {
    return asset.attribute("entry", asset.attribute("name"));
}

/// What the assets of one module share, and keep alive.
struct AssetSource {
    std::shared_ptr<const ZipArchive> archive;
    XmlElement list;

    AssetClass classOf(const XmlElement& asset) const {
        const std::string name = asset.attribute("name");
        const std::string entry = entryOf(asset);
        const auto kind = std::ranges::find(KINDS, asset.attribute("kind"), [](const auto& row) { return row.first; });
        // The kind and the entry are checked here, so open() fails at once instead of a make call
        // much later.
        if (kind == KINDS.end())
            reject("the asset " + name + " is of no known kind");
        if (!archive->has(entry))
            reject("the asset " + name + " has no entry");
        // Both functions capture copies, not `this`: the source is a local of Module::open() and
        // is gone before an asset is used. The first holds the archive and an entry name, so no
        // unpacked bytes stay in memory.
        return {kind->second, [archive = archive, entry] { return archive->read(entry); },
                [source = *this](std::string_view sibling) { return source.find(sibling); }};
    }

    std::optional<AssetClass> find(std::string_view name) const {
        // The sibling is made at the moment of the lookup. Assets therefore do not store one
        // another, and no cycle of ownership can form.
        const XmlElement asset = list.findChild("asset", "name", name);
        return asset ? std::optional(classOf(asset)) : std::nullopt;
    }
};

} // namespace

std::shared_ptr<Module> Module::open(Bytes bytes, std::string url) {
    const auto archive = std::make_shared<const ZipArchive>(std::move(bytes));
    const XmlElement header = XmlElement::parse(archive->read(HEADER_ENTRY));
    if (header.name() != "module")
        reject("its header is no module element");

    const auto module = std::make_shared<Module>();
    module->url_ = std::move(url);
    module->authoredSize_ = {readPositive(header, "width", Picture::MAX_SIDE),
                             readPositive(header, "height", Picture::MAX_SIDE)};
    module->frameRate_ = readPositive(header, "frameRate", MAX_FRAME_RATE);
    module->rootName_ = header.attribute("root");
    module->programName_ = header.attribute("program");
    module->display_ = header.child("display");

    const AssetSource source{archive, header.child("assets")};
    const auto assets = source.list.children("asset");
    if (assets.size() > MAX_ASSETS)
        reject("it has too many assets");
    // Taken from the list element and not from its length, so a module with an empty list still
    // has assets in this sense.
    module->hasAssets_ = static_cast<bool>(source.list);
    std::size_t assetBytes = 0;
    for (const XmlElement& asset : assets) {
        module->registerClass(asset.attribute("name"), source.classOf(asset));
        assetBytes += archive->sizeOf(entryOf(asset));
    }
    // Two assets that share an entry of 150 MiB count as 300 MiB and are rejected, although the
    // archive holds the data once.
    if (assetBytes > MAX_ASSET_BYTES)
        reject("its assets unpack to an absurd size");
    return module;
}

const Module& Module::current() {
    const auto& module = single<CurrentModule>().module;
    if (!module)
        throw Error("No module is running in this class domain", ErrorId::NotFound);
    return *module;
}

void Module::makeCurrent(std::shared_ptr<const Module> module) {
    single<CurrentModule>().module = std::move(module);
}

// Adds to both lists together, because findAsset() uses a position in the one as the index into
// the other.
void Module::registerClass(std::string name, AssetClass asset) {
    hasAssets_ = true;
    assetNames_.push_back(std::move(name));
    assets_.push_back(std::move(asset));
}

std::optional<AssetClass> Module::findAsset(std::string_view name) const {
    const auto found = std::ranges::find(assetNames_, name);
    if (found == assetNames_.end())
        return std::nullopt;
    return assets_[static_cast<std::size_t>(found - assetNames_.begin())];
}

ClipPtr Module::makeDisplayTree(Decoding decoding) const {
    // Searches the registered assets, so the tree also finds those added after open(); the sibling
    // lookup of a clip asset knows only the header's list.
    const auto assets = [this](std::string_view name) { return findAsset(name); };
    const ClipPtr root = buildDisplayTree(display_, assets, decoding);
    root->setName(rootName_);
    return root;
}

} // namespace runtime
