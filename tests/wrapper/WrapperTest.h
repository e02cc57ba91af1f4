#pragma once

#include "support/AppTest.h"

#include <string>
#include <vector>

namespace wrapper {

/// The wrapper's shared state without its start-up, so that a test makes only the services that it is about.
class WrapperTest : public support::AppTest {
public:
    /// What the game-data client sends as "device".
    static constexpr char DEVICE_ID[] = "test-device";

    /// Ends the app while `debugLines` can still take what its objects log as they go.
    ~WrapperTest() override { restart(); }

    /// Starts a new app on the same folders, with the app object on the stage, the store context of setting "ctx" and
    /// an initialised game-data client. Setting "dbg" is "logcat" unless it is given. No event has run on return, so
    /// the direct links arrive with the next settle(). Install further extensions after this and before their first
    /// use.
    void start(support::AppSetup setup = {});
    /// The new app and `tools` alone, for a test that runs the real start-up.
    void prepare(support::AppSetup setup = {});

    /// The names given to TrackingManager::trackCustomEvent, from `debugLines`.
    std::vector<std::string> trackedEvents() const;

    /// What went to the device log under the wrapper's tag since start() began.
    std::vector<std::string> debugLines;
    /// The tools extension, which start() installs. It records no call that went to `debugLines`.
    support::ScriptedExtension* tools = nullptr;
};

} // namespace wrapper
