/*
 * Exports the API class before making the preloader, so the domain already has it when the
 * preloader is constructed.
 */
#include "gamemodule/Program.h"

#include "gamemodule/game/Preloader.h"
#include "gamemodule/qmgameapi/QMGameAPI.h"

namespace gamemodule {

using namespace runtime;

std::shared_ptr<Sprite> startProgram() {
    ClassDomain::current().exportClass(QMGameAPI::FULL_NAME, QMGameAPI::makeClassObject());
    return std::make_shared<Preloader>();
}

} // namespace gamemodule
