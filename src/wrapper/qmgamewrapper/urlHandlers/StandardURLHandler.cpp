/*
 * Logs the link without its protocol, then calls the virtual open(), so subclasses change the
 * destination but not the reporting.
 */
#include "wrapper/qmgamewrapper/urlHandlers/StandardURLHandler.h"

#include "runtime/system/Application.h"
#include "wrapper/apis/QMGameDataAPI.h"

namespace wrapper {

using namespace runtime;

void StandardURLHandler::handleURL(const SimpleURL& url) {
    QMGameDataAPI::logStat(QMGameDataAPI::STAT_HANDLE_URL, url.rest);
    open(url);
}

void StandardURLHandler::open(const SimpleURL& url) {
    Application::current().openLink(url.toString());
}

} // namespace wrapper
