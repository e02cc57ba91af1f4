/*
 * Sends "nabidetails" links to the Nabi store, with the text after the separator as package name,
 * and leaves other links to the base class.
 */
#include "wrapper/qmgamewrapper/urlHandlers/NabiURLHandler.h"

#include "wrapper/natives/wrappertools/WrapperTools.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"

namespace wrapper {

void NabiURLHandler::open(const SimpleURL& url) {
    if (url.protocol == "nabidetails") {
        QMGameWrapper::textDebug("opening package:" + url.rest);
        WrapperTools::launchNabiStore(url.rest);
    } else {
        StandardURLHandler::open(url);
    }
}

} // namespace wrapper
