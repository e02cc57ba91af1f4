/*
 * Takes requests from the front of one queue, and the front request stays there until its outcome
 * is known. Its bytes come from an embedded copy or from a fetch, and both lead to receive().
 * Success goes straight to finishFirst(), while a failure goes through fail(), which may fetch the
 * same package again from another address. finishFirst() is the one place that drops a request and
 * starts the following one.
 */
#include "gamemodule/engine/assets/PackageQueue.h"

#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/assets/AssetLibrary.h"
#include "gamemodule/engine/assets/DataModule.h"
#include "gamemodule/engine/assets/EmbeddedPackage.h"
#include "gamemodule/engine/externalAPIs/ExternalAPIManager.h"
#include "runtime/core/time/Scheduler.h"
#include "runtime/net/Fetch.h"
#include "runtime/system/Log.h"

namespace gamemodule {

using namespace runtime;

namespace {

FileSource sourceOf(const std::string& fileName) {
    // For the game name "demo" and the file "a.pkg" this gives "demo/a.pkg". Without a bridge,
    // that path is also the address.
    std::string path = GameState::vars().gameName.value_or("") + "/" + fileName;
    const auto* bridge = ExternalAPIManager::REFERENCE();
    std::string address = bridge ? bridge->resolveUpdatePath(path) : path;
    return FileSource(std::move(path), std::move(address));
}

void registerPackage(const Module& package) {
    // Every asset is created before the first is registered, so a type that throws here leaves the
    // library as it was.
    std::vector<AssetLibrary::Asset> assets;
    for (const auto& type : package.assetDataArray())
        assets.push_back(AssetLibrary::instantiate(type));
    for (std::size_t index = 0; index < assets.size(); ++index)
        AssetLibrary::registerAsset(package.assetNameArray()[index], std::move(assets[index]));
}

} // namespace

void PackageQueue::add(Request request) {
    requests_.push_back(std::move(request));
    // A size of 1 means that nothing was loading. Otherwise finishFirst() gets to this request in
    // its turn.
    if (requests_.size() == 1)
        startFirst();
}

void PackageQueue::startFirst() {
    const std::string& fileName = requests_.front().fileName;
    if (const auto embedded = std::dynamic_pointer_cast<EmbeddedPackage>(AssetLibrary::getClip(fileName))) {
        source_ = FileSource(fileName);
        // Posted, so that the callbacks do not run inside add(). The captured pointer keeps the
        // bytes alive until then.
        load_ = post([this, embedded] { receive(embedded->bytes); });
        return;
    }
    source_ = sourceOf(fileName);
    fetchFirst();
}

void PackageQueue::fetchFirst() {
    load_ = fetch({.url = source_.address()}, {.onComplete = [this](const Bytes& bytes) { receive(bytes); },
                                               .onError = [this](const Error& error) { fail(error.message()); }});
}

void PackageQueue::receive(const Bytes& bytes) {
    try {
        registerPackage(*openDataModule(bytes));
    } catch (const std::exception& error) {
        return fail(error.what());
    }
    finishFirst(requests_.front().onLoaded);
}

void PackageQueue::fail(const std::string& reason) {
    // When the source has switched to its other address, the request stays at the front and is
    // fetched again, with no log entry or callback yet.
    if (source_.giveWay(reason))
        return fetchFirst();
    deviceLog("AssetLibrary", "could not load the package " + requests_.front().fileName + ": " + reason);
    finishFirst(requests_.front().onFailed);
}

// The callback is taken by value because pop_front() destroys the request that held it.
void PackageQueue::finishFirst(std::function<void()> callback) {
    requests_.pop_front();
    if (!requests_.empty())
        startFirst();
    if (callback)
        callback();
}

} // namespace gamemodule
