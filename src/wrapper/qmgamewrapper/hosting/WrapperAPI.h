#pragma once

#include "runtime/core/values/Object.h"

namespace wrapper {

class AppController;
class GameWrapper;

/// What a game receives as `wrapperAPI`: the operations that it calls by name. The names are part of the protocol.
class WrapperAPI : public runtime::Object {
public:
    WrapperAPI(GameWrapper& host, AppController& controller);

private:
    using Operations = std::initializer_list<std::pair<const char*, runtime::Function>>;

    void define(Operations operations);
    void defineGameServices(GameWrapper& host);
    void defineAdvertising(GameWrapper& host, AppController& controller);
    void defineLookups(GameWrapper& host);
    void defineServerClients();
    void defineRewardedVideo();
    void defineOutreach();
};

} // namespace wrapper
