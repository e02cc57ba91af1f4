/*
 * Prepares a fresh app whose tools extension is scripted, so that the wrapper's log lines land in
 * `debugLines`. start() builds on prepare() and adds the root object, its context and the
 * game-data client, in that order because the client needs the context's platform name.
 */
#include "wrapper/WrapperTest.h"

#include "wrapper/apis/QMGameDataAPI.h"
#include "wrapper/natives/wrappertools/WrapperTools.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/context/AppContext.h"

namespace wrapper {

using namespace runtime;

void WrapperTest::prepare(support::AppSetup setup) {
    setup.settings.emplace("dbg", "logcat");
    restart(setup);
    // The old app's objects can log while they end, so the lines are cleared after the restart.
    debugLines.clear();

    tools = &installExtension(WrapperTools::EXTENSION_ID);
    tools->script("logDebug", [this](const Arguments& arguments) {
        if (arguments.text(0) == QMGameWrapper::LOG_TAG) {
            debugLines.push_back(arguments.text(1));
            // The extension has already recorded this call, so the last entry is the one to drop.
            // Calls under other tags stay.
            tools->calls.pop_back();
        }
    });
}

void WrapperTest::start(support::AppSetup setup) {
    prepare(setup);
    QMGameWrapper& root = QMGameWrapper::instance();
    root.initialize(stage());
    root.ctx = AppContext::fromSettings();
    QMGameDataAPI::init(APPLICATION_ID, DEVICE_ID, root.ctx->getPlatformName(), setup.settings["mod"] == "multi");
}

std::vector<std::string> WrapperTest::trackedEvents() const {
    constexpr std::string_view PREFIX = "TrackingManager: ";
    std::vector<std::string> names;
    for (const std::string& line : debugLines) {
        // "TrackingManager: start" gives "start".
        if (line.starts_with(PREFIX))
            names.push_back(line.substr(PREFIX.size()));
    }
    return names;
}

} // namespace wrapper
