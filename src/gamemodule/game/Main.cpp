/*
 * Starts the game in two steps. The constructor makes what must exist before the display does, and
 * start() follows when the object reaches the stage. There the game manager is added, scene data
 * is fetched if the variables ask for it, and begin() starts the manager and adds the play
 * elements on top. On mobile, losing and regaining the foreground suspends and resumes sound and
 * lowers and restores the frame rate.
 */
#include "gamemodule/game/Main.h"

#include "gamemodule/engine/GameManager.h"
#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/core/SoundManager.h"
#include "gamemodule/engine/core/Utility.h"
#include "gamemodule/engine/externalAPIs/ExternalAPIManager.h"
#include "gamemodule/engine/hiddenObject/HiddenObjectGame.h"
#include "gamemodule/engine/playerUnique/GameData.h"
#include "gamemodule/engine/playerUnique/InitMainAssets.h"
#include "gamemodule/game/Preloader.h"
#include "runtime/display/Stage.h"
#include "runtime/modules/Module.h"
#include "runtime/net/Fetch.h"
#include "runtime/system/Application.h"
#include "runtime/system/Log.h"

namespace gamemodule {

using namespace runtime;

namespace {

constexpr char SCENE_DATA_FILE[] = "sceneData.xml";
constexpr double BACKGROUND_FRAME_RATE = 1;

void logSceneDataFailure(const std::exception& error) {
    deviceLog("Main", std::string("could not load ") + SCENE_DATA_FILE + ": " + error.what());
}

} // namespace

Main::Main() {
    if (!Preloader::gameInBuilder())
        InitMainAssets();
    // Must come before start(), which dereferences the sound manager without a check.
    SoundManager::create();
    if (const auto* bridge = ExternalAPIManager::REFERENCE())
        bridge->doAction("gameDoneLoading");
    arrival_ = addEventListener(ADDED_TO_STAGE, [this] { start(); });
}

void Main::start() {
    // Being put on the stage again later must not start the game a second time.
    arrival_.cancel();
    handles_ += Application::current().addEventListener(Application::DEACTIVATE, [this] { onDeactivate(); });
    handles_ += Application::current().addEventListener(Application::ACTIVATE, [this] { onActivate(); });
    gameManager_ = addChild(std::make_shared<GameManager>(*SoundManager::REFERENCE()));
    if (GameState::vars().useExternalSceneData == "true")
        fetchSceneData();
    else
        begin();
}

void Main::fetchSceneData() {
    const auto onComplete = [this](const Bytes& text) {
        try {
            // The text is parsed before anything is replaced, so a broken document leaves the
            // present data in force.
            GameData::replaceXML(XmlElement::parse(text));
        } catch (const std::exception& error) {
            logSceneDataFailure(error);
        }
        // Reached after success and failure alike, and outside the try block, so that an exception
        // from begin() is not logged as a loading failure.
        begin();
    };
    const auto onError = [this](const Error& error) {
        logSceneDataFailure(error);
        begin();
    };
    const std::string folder = Utility::getFolderOfModule(Module::current().url());
    handles_ += fetch({.url = folder + SCENE_DATA_FILE}, {onComplete, onError});
}

void Main::begin() {
    // Set first, so code that runs inside the manager's begin() already finds begun() true.
    begun_ = true;
    // A failing action of the root menu must not leave the game without its play.
    ClassDomain::current().runGuarded([this] { gameManager_->begin(); });
    includeEngines();
}

void Main::includeEngines() {
    addChild(std::make_shared<HiddenObjectGame>());
}

void Main::onDeactivate() {
    auto& vars = GameState::vars();
    if (!vars.mobileApp)
        return;
    SoundManager::REFERENCE()->suspendAudio();
    Stage& display = Application::current().stage();
    // The rate must be read before it is lowered: from a rate of 30, 30 is kept here and
    // onActivate() puts it back.
    vars.orgFrameRate = display.frameRate();
    display.setFrameRate(BACKGROUND_FRAME_RATE);
}

void Main::onActivate() {
    const auto& vars = GameState::vars();
    if (!vars.mobileApp)
        return;
    SoundManager::REFERENCE()->resumeAudio();
    // An activation can come without a deactivation before it, and then there may be no stored
    // rate to restore.
    if (vars.orgFrameRate > 0)
        Application::current().stage().setFrameRate(vars.orgFrameRate);
}

} // namespace gamemodule
