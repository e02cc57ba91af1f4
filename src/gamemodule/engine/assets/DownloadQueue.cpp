#include "gamemodule/engine/assets/DownloadQueue.h"

#include "gamemodule/engine/GameState.h"

namespace gamemodule {

void DownloadQueue::add(std::unique_ptr<AssetDownload> download) {
    ++queueLength_;
    waiting_.push_back(std::move(download));
    if (!inFlight_)
        startNext();
}

double DownloadQueue::progress() const {
    if (queueLength_ == 0)
        return 1;
    const int finished = queueLength_ - static_cast<int>(waiting_.size()) - 1;
    return (finished + GameState::get("assetDownloadPercent").toNumber()) / queueLength_;
}

void DownloadQueue::startNext() {
    if (waiting_.empty()) {
        inFlight_.reset();
        queueLength_ = 0;
    } else {
        inFlight_ = std::move(waiting_.front());
        waiting_.pop_front();
        inFlight_->download([this] { startNext(); });
        GameState::set("assetDownloadPercent", 0);
    }
    GameState::set("downloadingAssets", inFlight_ != nullptr);
    AssetLibrary::updateDownloadedPercent();
}

} // namespace gamemodule
