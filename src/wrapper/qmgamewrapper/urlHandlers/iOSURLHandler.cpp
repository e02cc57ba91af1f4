/*
 * Joins the link again and hands it straight to the system.
 */
#include "wrapper/qmgamewrapper/urlHandlers/iOSURLHandler.h"

#include "runtime/system/Application.h"

namespace wrapper {

using namespace runtime;

void iOSURLHandler::handleURL(const SimpleURL& url) {
    Application::current().openLink(url.toString());
}

} // namespace wrapper
