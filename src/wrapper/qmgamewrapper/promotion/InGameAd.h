#pragma once

#include "runtime/core/Handle.h"
#include "runtime/display/Sprite.h"
#include "wrapper/qmgamewrapper/hosting/LogFunction.h"

#include <memory>
#include <string>

namespace runtime {
class Error;
}

namespace wrapper {

class AdvertRotator;
class AppContext;

/// A place on the stage for the maker's own adverts. It tries the online feed, where the store allows one, and falls
/// back to the packaged feed once.
class InGameAd {
public:
    InGameAd(runtime::Stage& stage, std::shared_ptr<AppContext> context, std::string gameId);
    ~InGameAd();

    /// The position is in the design space.
    void loadAndShowAd(int xPos, int yPos);
    void showAd();
    /// A feed that arrives from now on waits for showAd().
    void hideAd();
    void showNextAd();
    /// Ends a slot that has been loaded, for good.
    void shutdownAd();

    LogFunction log;

private:
    void loadFeed(const std::string& url);
    void loadFallback();
    void onFeed(const std::string& text);
    void onFeedError(const runtime::Error& error);
    void removeContainer();

    runtime::Stage& stage_;
    std::shared_ptr<AppContext> context_;
    std::string gameId_;
    runtime::SpritePtr container_;
    std::shared_ptr<AdvertRotator> adRotator_;
    bool fallbackMade_ = false;
    bool visible_ = false;
    bool disposed_ = false;
    runtime::Handle feedRequest_;
};

} // namespace wrapper
