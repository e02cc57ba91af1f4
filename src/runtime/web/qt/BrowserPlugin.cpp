#include "runtime/web/qt/BrowserPlugin.h"

#include "runtime/core/Error.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QLibrary>

namespace runtime {

std::unique_ptr<Browser> openBrowser(const std::string& url, Browser::Listener listener) {
    // The engine's own answer to this is to end the process.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        throw Error("The browser's sandbox does not work for the root user", ErrorId::Security);

    QLibrary plugin(QCoreApplication::applicationDirPath() + "/../lib/tessaroon/browser.so");
    // The browser's threads run until the process ends.
    plugin.setLoadHints(QLibrary::PreventUnloadHint);
    const auto open = reinterpret_cast<Browser::Open*>(plugin.resolve(Browser::ENTRY_POINT));
    if (!open)
        throw Error("There is no browser: " + plugin.errorString().toStdString(), ErrorId::NotFound);

    std::unique_ptr<Browser> browser;
    open(url, std::move(listener), browser);
    return browser;
}

} // namespace runtime
