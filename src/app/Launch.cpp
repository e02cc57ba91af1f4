#include "app/Launch.h"

#include "app/extensions/DesktopExtensions.h"
#include "gamemodule/Program.h"
#include "runtime/core/ClassDomain.h"
#include "wrapper/qmgamewrapper/startup/Startup.h"

#include <algorithm>

namespace app {

using namespace runtime;

namespace {

/// The more-games pages, and the server of the picker's news.
constexpr std::string_view WEB_VIEW_SITES[] = {"moreGamesSite", "vudeduVeduveSite", "gameDataServer"};

} // namespace

void launch(Application& application) {
    application.addProgram("tessaroon.game", gamemodule::startProgram);
    for (const auto& [id, extension] : desktopExtensions())
        application.addExtension(id, extension);
    application.domain().runGuarded([&] { wrapper::Startup::run(application.stage()); });
}

bool needsWebViews(const Descriptor& descriptor) {
    return std::ranges::any_of(WEB_VIEW_SITES, [&](std::string_view name) {
        const auto site = descriptor.buildSettings.find(name);
        return site != descriptor.buildSettings.end() && !site->second.empty();
    });
}

} // namespace app
