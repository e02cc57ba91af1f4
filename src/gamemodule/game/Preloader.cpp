#include "gamemodule/game/Preloader.h"

namespace gamemodule {

using namespace runtime;

namespace {

struct State {
    std::weak_ptr<Preloader> reference;
    bool gameInBuilder = false;
};

} // namespace

Preloader* Preloader::REFERENCE() {
    return single<State>().reference.lock().get();
}

bool Preloader::gameInBuilder() {
    return single<State>().gameInBuilder;
}

void Preloader::setGameInBuilder(bool inBuilder) {
    single<State>().gameInBuilder = inBuilder;
}

} // namespace gamemodule
