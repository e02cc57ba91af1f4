#pragma once

#include "runtime/core/Handle.h"
#include "wrapper/qmgamewrapper/daily/DailyLevelFileLoader.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>

namespace runtime {
class Stage;
class XmlElement;
} // namespace runtime

namespace wrapper {

class DailyLevelUpdaterUI;

/// Brings a set of stored files up to date from the game-data server, behind a screen that the player can skip.
class DailyLevelUpdater {
public:
    /// The folder of all sets on the server.
    static std::string CDN_URL();

    /// Starts at once. However the update ends, `onComplete` is called once, as a later event, with the screen gone;
    /// it may destroy the updater.
    DailyLevelUpdater(runtime::Stage& stage, const std::string& gameName, std::function<void()> onComplete);
    ~DailyLevelUpdater();

private:
    void onListing(std::string_view listing);
    void updateFile(const runtime::XmlElement& file);
    void followProgress();
    void onListingError();
    void finish();

    std::string baseUrl_;
    std::function<void()> onComplete_;
    std::shared_ptr<DailyLevelUpdaterUI> screen_;
    std::list<DailyLevelFileLoader> loaders_;
    runtime::HandleSet work_;
};

} // namespace wrapper
