#pragma once

#include "runtime/display/Sprite.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {
class Object;
}

namespace wrapper {

class AppContext;
class AppController;
class DebugPanel;
class IInterstitialAdManager;
class IRewardAdManager;

/// The app object: the root of the wrapper's display, its shared state and its debug log. It knows no service; the
/// start-up fills in the pointers, each of which is null until then.
class QMGameWrapper : public runtime::Sprite {
public:
    static constexpr char LOG_TAG[] = "QMGameWrapper";

    /// Made at its first use.
    static QMGameWrapper& instance();

    /// Goes to the device log when setting "dbg" is "logcat" or "true", and with "true" also to a panel on the screen.
    static void textDebug(std::string_view text);

    /// Joins the stage, reads the settings and records the authored screen. Comes before every service.
    void initialize(runtime::Stage& stage);

    std::shared_ptr<AppContext> ctx;
    /// An ad manager whose creation has failed stays null, and the app runs without it.
    std::shared_ptr<IInterstitialAdManager> interstitialAdManager;
    std::shared_ptr<IRewardAdManager> rewardAdManager;
    std::shared_ptr<AppController> appController;

    /// "landscape" or "portrait" once initialised.
    std::string ORIENTATION = "unknown";
    /// The stage at its authored size.
    runtime::Rect originalScreenRect;
    std::string renderMode = "cpu";
    /// When this run began, in milliseconds since the Unix epoch.
    std::int64_t sessionId = 0;

    /// Recorded only where the screen can turn.
    std::optional<std::string> initialOrientation;
    bool showGameStartAd = false;
    bool show3rdPartyWithInternal = false;
    bool useExactScale = false;
    bool useRatePrompt = false;
    /// The stage's size when the last game had loaded.
    double displayWidth = 0;
    double displayHeight = 0;
    /// See GpuFramework.
    bool usesGpuFramework = false;
    std::shared_ptr<runtime::Object> gpuFrameworkReference;

private:
    bool logsToDevice_ = false;
    bool logsToPanel_ = false;
    std::shared_ptr<DebugPanel> panel_;
};

} // namespace wrapper
