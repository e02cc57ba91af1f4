#pragma once

#include "runtime/core/events/EventDispatcher.h"
#include "runtime/core/values/Function.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {
class Stage;
}

namespace gamemodule {

class CoinsAPI;
class ConfigAPI;
class GamedataAPI;
class InsightsAPI;

/// The game's end of the container protocol. Apart from the plain members and the container's entry points, whatever
/// is static works on the one instance, and throws an Error before create().
class QMGameAPI {
public:
    static constexpr char FULL_NAME[] = "com.quillmere.qmgameapi.QMGameAPI";
    static constexpr char VERSION[] = "0.2";

    static constexpr char STAT_TYPE_MIN[] = "min";
    static constexpr char STAT_TYPE_MAX[] = "max";
    static constexpr char STAT_TYPE_REPLACE[] = "replace";

    static constexpr char GAMESTATE_MAIN_MENU[] = "main_menu";
    static constexpr char GAMESTATE_LEVEL_SELECT[] = "level_select";
    static constexpr char GAMESTATE_PLAYING[] = "playing";
    static constexpr char GAMESTATE_LEVEL_END[] = "level_end";
    static constexpr char GAMESTATE_GAME_END[] = "game_end";

    /// What the container finds under FULL_NAME: the plain members, "__containerReady", "__onContainerMessage" and
    /// "__dispose".
    static std::shared_ptr<runtime::Object> makeClassObject();

    /// Must be called while the module is still loading, for the container then writes `platform` and `config`.
    static QMGameAPI& create(runtime::Stage* stage, const std::string& gameId);
    static QMGameAPI& getInstance();
    /// Throws an Error unless create() is the caller.
    QMGameAPI(runtime::Stage* stage, std::string gameId);

    // The plain members.
    static std::optional<std::string>& platform();
    static std::string& playerName();
    static std::shared_ptr<runtime::Object>& wrapperAPI();
    /// Null before create().
    static const std::shared_ptr<ConfigAPI>& config();
    /// On, the back key arrives as a message and the container leaves it alone.
    static bool& gameHandlesBackButton();
    static CoinsAPI coins();
    static InsightsAPI insights();
    static GamedataAPI gamedata();

    /// Whichever of this call and the container's comes second raises CONTAINER_READY and sends "qmGameReady".
    static void gameReady();
    bool isContainerReady() const;
    runtime::Stage* stage() const { return stage_; }

    /// `type` is one of QMGameEvent's, and is the listener's one argument. The listener stays until it is removed or
    /// the container disposes of the API.
    static void addEventListener(std::string_view type, const runtime::Function& listener, bool useCapture = false,
                                 int priority = 0);
    void removeEventListener(std::string_view type, const runtime::Function& listener, bool useCapture = false);
    /// Silences the listener but keeps its record.
    void removeSuperListener(std::string_view type, const runtime::Function& listener, bool useCapture = false);

    // Game commands. Each throws an Error until the container is ready.
    static void log(const std::string& text) { send("qmLog", {text}); }
    static void setFrameRate(double framesPerSecond) { send("qmSetFrameRate", {framesPerSecond}); }
    static void setStageQuality(const std::string& quality) { send("qmSetStageQuality", {quality}); }
    static void openAppPurchasePage(const std::string& packageId) { getInstance().openAppPurchagePage(packageId); }
    static void showAd(double x, double y) { send("qmShowAd", {x, y}); }
    static void removeAd() { send("qmRemoveAd"); }
    static void showNextAd() { send("qmShowNextAd"); }
    static void changeProfile() { send("qmChangeProfile"); }
    static void customCommand(const std::string& text) { send("customCommand", {text}); }
    static void showMoreGames() { send("qmRequestShowMoreGames"); }
    static void requestPause() { send("qmRequestPauseGame"); }
    static void requestResume() { send("qmRequestResumeGame"); }
    /// Does not return when the container unloads the game in answer; see runtime::DomainUnloaded.
    static void requestQuit() { send("qmRequestQuitGame"); }
    void openAppPurchagePage(const std::string& packageId) const { send("openAppPurchasePage", {packageId}); }
    void showLeaderboard(const std::string& board) const { send("qmShowLeaderBoard", {board}); }
    /// Throws an Error for a `type` that is none of the STAT_TYPE texts.
    void submitStat(const std::string& name, int value, bool showLeaderboard = true,
                    const std::string& type = STAT_TYPE_MAX) const;

    /// Calls a method of `wrapperAPI`. Gives nothing when there is none, and when it fails, which the container is
    /// told.
    static runtime::Value callWrapper(std::string_view method, const runtime::Arguments& arguments = {});

    static bool isPackageInstalled(const std::string& packageId);
    static std::optional<std::string> getFilePath(const std::string& path) { return ask("getFilePath", {path}); }
    static std::optional<std::string> getConfigVariable(const std::string& name) {
        return ask("getConfigVariable", {name});
    }
    static void reportGameState(const std::string& state) { callWrapper("reportGameState", {state}); }

    static bool usingGameServices() { return callWrapper("usingGameServices").toFlag(); }
    static std::optional<std::string> getGameServicesName() { return ask("getGameServicesName"); }
    static void displayScoreboard(const std::string& board) { callWrapper("displayScoreboard", {board}); }
    static void hideScoreboard() { callWrapper("hideScoreboard"); }
    static void submitScore(const std::string& board, double score, const std::string& extra) {
        callWrapper("submitScore", {board, score, extra});
    }
    static void grantAchievement(const std::string& id) { callWrapper("grantAchievement", {id}); }
    static void showAchievements() { callWrapper("showAchievements"); }
    static bool hasAchievement(const std::string& id) { return callWrapper("hasAchievement", {id}).toFlag(); }

    static void show3rdPartyAd(const std::string& location = {}, const std::string& extra = {}) {
        callWrapper("showAdvertisement", {location, extra});
    }
    static void initChartBoost(const std::string& appId, const std::string& appSignature) {
        callWrapper("initChartBoost", {appId, appSignature});
    }
    static void chartBoostShowInterstitial(const std::string& location = {}) {
        callWrapper("chartBoostShowInterstitial", {location});
    }
    static void chartBoostShowMoreApps() { callWrapper("chartBoostShowMoreApps"); }

    static void initVudeduVeduve(const std::string& id) { callWrapper("initVudeduVeduve", {id}); }
    static void showMoreVudeduVeduveGames() { callWrapper("showMoreVudeduVeduveGames"); }
    static void showRewardScreen() { callWrapper("showRewardScreen"); }
    static void showShopScreen() { callWrapper("showShopScreen"); }
    static void showRewardsOverlay(const std::string& first, const std::string& second) {
        callWrapper("showRewardsOverlay", {first, second});
    }
    static void hideRewardsOverlay() { callWrapper("hideRewardsOverlay"); }

private:
    struct ListenerContainer {
        bool equals(std::string_view otherType, const runtime::Function& otherListener, bool otherCapture) const {
            return type == otherType && listener == otherListener && useCapture == otherCapture;
        }

        std::string type;
        runtime::Function listener;
        bool useCapture;
        runtime::Handle registration;
    };

    static void containerReady(runtime::Function receiver);
    static void onContainerMessage(const std::string& name, std::size_t argumentCount);
    static void dispose();

    static void completeHandshake();
    static void raise(std::string_view type);
    static void send(std::string_view command, runtime::Value::List arguments = {});
    static std::optional<std::string> ask(std::string_view method, const runtime::Arguments& arguments = {}) {
        return callWrapper(method, arguments).toOptionalText();
    }

    runtime::Stage* stage_;
    std::string gameId_;
    runtime::EventDispatcher events_;
    std::vector<ListenerContainer> listeners_;
};

} // namespace gamemodule
