/*
 * Sends "nookdetails" links to the shared NookStore as product numbers; others take the base
 * class's way.
 */
#include "wrapper/qmgamewrapper/urlHandlers/NookURLHandler.h"

#include "wrapper/qmgamewrapper/urlHandlers/NookStore.h"

namespace wrapper {

using namespace runtime;

void NookURLHandler::open(const SimpleURL& url) {
    if (url.protocol == "nookdetails")
        single<NookStore>().openShopDetails(url.rest);
    else
        StandardURLHandler::open(url);
}

} // namespace wrapper
