/*
 * Fetches a set's listing, starts a loader for files whose stored marker differs from it, and
 * reports once when nothing is left to download. Control runs from the constructor's fetch to
 * onListing(), through updateFile() for the entries, then to followProgress() on each frame. A
 * skip, a failed listing, an empty update and the last download all end in finish(), which drops
 * work_ and loaders_ before it calls out.
 */
#include "wrapper/qmgamewrapper/daily/DailyLevelUpdater.h"

#include "runtime/core/time/Scheduler.h"
#include "runtime/display/Stage.h"
#include "runtime/net/Fetch.h"
#include "runtime/storage/Directory.h"
#include "runtime/system/Descriptor.h"
#include "runtime/system/Log.h"
#include "runtime/xml/XmlElement.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/ui/DailyLevelUpdaterUI.h"

#include <algorithm>

namespace wrapper {

using namespace runtime;

namespace {

/// All are requested at once. The rest still differ from their markers at the next start.
constexpr std::size_t MAX_DOWNLOADS = 1000;

void print(const std::string& text) {
    trace("[DailyUpdater] " + text);
}

} // namespace

// Ends in a slash, so the game name and then a file name can be appended directly.
std::string DailyLevelUpdater::CDN_URL() {
    return buildSetting("gameDataServer") + "/daily_level/";
}

DailyLevelUpdater::DailyLevelUpdater(Stage& stage, const std::string& gameName, std::function<void()> onComplete)
    : baseUrl_(CDN_URL() + gameName + "/"), onComplete_(std::move(onComplete)),
      screen_(stage.addChild(std::make_shared<DailyLevelUpdaterUI>())) {
    work_ += screen_->addEventListener(DailyLevelUpdaterUI::EVENT_SKIP, [this] { finish(); });
    work_ += fetch({.url = baseUrl_}, {.onComplete = [this](const Bytes& listing) { onListing(listing); },
                                       .onError = [this](const Error&) { onListingError(); }});
}

DailyLevelUpdater::~DailyLevelUpdater() {
    screen_->removeFromParent();
}

void DailyLevelUpdater::onListing(std::string_view listing) {
    try {
        for (const XmlElement& file : XmlElement::parse(listing).children("file")) {
            // The cap counts started downloads, so entries that are current or refused do not use
            // it up.
            if (loaders_.size() == MAX_DOWNLOADS)
                break;
            updateFile(file);
        }
    } catch (const Error&) {
        // A marker that cannot be read lands here too and ends the whole update; finish() then
        // drops the loaders already started.
        onListingError();
        return;
    }
    if (loaders_.empty()) {
        print("No updates");
        finish();
        return;
    }
    print("Need to update " + std::to_string(loaders_.size()) + " files");
    // Registered before the direct call below, because that call may already finish, which clears
    // work_ and may destroy the updater.
    work_ += onFrame([this] { followProgress(); });
    followProgress();
}

void DailyLevelUpdater::updateFile(const XmlElement& file) {
    const std::string name = file.attribute("name");
    // The listed name serves both as the end of the URL and as the name in the private storage.
    if (!staysInside(name)) {
        const std::string refusal = "Skipped a name outside the storage: " + name;
        print(refusal);
        QMGameWrapper::textDebug("DailyLevelUpdater: " + refusal);
        return;
    }
    const std::string md5 = file.attribute("md5");
    // A file without a marker reads as empty, so it is fetched for any md5 that is not empty.
    if (DailyLevelFileLoader::storedMarker(name) != md5)
        loaders_.emplace_back(name, md5, toInt(file.number("size"))).startDownload(baseUrl_ + name, name);
}

void DailyLevelUpdater::followProgress() {
    double sum = 0;
    for (const DailyLevelFileLoader& loader : loaders_)
        sum += loader.progress();
    // The plain mean, regardless of file sizes: loaders at 1, 0.5 and 0 give 0.5. The list cannot
    // be empty here, as onListing() finishes earlier in that case.
    screen_->setProgress(sum / static_cast<double>(loaders_.size()));

    if (std::ranges::none_of(loaders_, &DailyLevelFileLoader::downloading)) {
        print("Load complete");
        finish();
    }
}

void DailyLevelUpdater::onListingError() {
    print("XML Load error");
    finish();
}

void DailyLevelUpdater::finish() {
    work_.clear();
    loaders_.clear();
    screen_->destroy();
    try {
        // The callback is moved out first because it may destroy the updater, and onComplete_ with
        // it. Nothing after the call may touch a member.
        std::exchange(onComplete_, nullptr)();
    } catch (const std::exception&) {
        // What follows the update is not the updater's to report.
    }
}

} // namespace wrapper
