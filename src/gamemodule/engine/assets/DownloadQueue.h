#pragma once

#include "gamemodule/engine/assets/AssetDownload.h"

#include <deque>
#include <memory>

namespace gamemodule {

/// Runs downloads one at a time and keeps the game variables that show their progress.
class DownloadQueue {
public:
    void add(std::unique_ptr<AssetDownload> download);
    /// 0 to 1.
    double progress() const;

private:
    void startNext();

    std::deque<std::unique_ptr<AssetDownload>> waiting_;
    std::unique_ptr<AssetDownload> downloading_;
    /// The downloads asked for since the queue was last idle.
    int queueLength_ = 0;
};

} // namespace gamemodule
