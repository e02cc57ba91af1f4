/*
 * Rebuilds the full link and picks its way out by protocol: a view intent for "appplace", the
 * system's link opening for others, including links without a protocol.
 */
#include "wrapper/qmgamewrapper/urlHandlers/SnappCloudURLHandler.h"

#include "runtime/system/Application.h"
#include "wrapper/natives/android/AndroidOS.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"

namespace wrapper {

using namespace runtime;

void SnappCloudURLHandler::handleURL(const SimpleURL& url) {
    const std::string link = url.toString();
    if (url.protocol == "appplace") {
        AndroidOS::launchViewIntent(link);
        QMGameWrapper::textDebug(link);
    } else {
        Application::current().openLink(link);
    }
}

} // namespace wrapper
