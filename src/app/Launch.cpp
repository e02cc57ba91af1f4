/*
 * Registers the program and the extensions first and starts the wrapper last, inside the domain's
 * guard, so that its code finds them in place.
 */
#include "app/Launch.h"

#include "app/extensions/DesktopExtensions.h"
#include "gamemodule/Program.h"
#include "runtime/core/ClassDomain.h"
#include "wrapper/qmgamewrapper/startup/Startup.h"

namespace app {

using namespace runtime;

void launch(Application& application) {
    application.addProgram("tessaroon.game", gamemodule::startProgram);
    for (const auto& [id, extension] : desktopExtensions())
        application.addExtension(id, extension);
    application.domain().runGuarded([&] { wrapper::Startup::run(application.stage()); });
}

} // namespace app
