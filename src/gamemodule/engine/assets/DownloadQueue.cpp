/*
 * Each finished download calls startNext(), which moves the next one up from the queue or, when
 * none waits, goes idle and resets the count that progress() divides by.
 */
#include "gamemodule/engine/assets/DownloadQueue.h"

#include "gamemodule/engine/GameState.h"

namespace gamemodule {

void DownloadQueue::add(std::unique_ptr<AssetDownload> download) {
    ++queueLength_;
    waiting_.push_back(std::move(download));
    if (!downloading_)
        startNext();
}

double DownloadQueue::progress() const {
    if (queueLength_ == 0)
        return 1;
    // The running download is neither waiting nor finished, hence the - 1: with 4 asked for, 1
    // waiting and the running one at 0.5, this is 2 and the result 2.5 / 4 = 0.625.
    const int finished = queueLength_ - static_cast<int>(waiting_.size()) - 1;
    return (finished + GameState::get("assetDownloadPercent").toNumber()) / queueLength_;
}

void DownloadQueue::startNext() {
    if (waiting_.empty()) {
        downloading_.reset();
        queueLength_ = 0;
    } else {
        downloading_ = std::move(waiting_.front());
        waiting_.pop_front();
        downloading_->download([this] { startNext(); });
        GameState::set("assetDownloadPercent", 0);
    }
    GameState::set("downloadingAssets", downloading_ != nullptr);
    AssetLibrary::updateDownloadedPercent();
}

} // namespace gamemodule
