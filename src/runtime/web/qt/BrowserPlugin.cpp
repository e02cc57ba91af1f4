#include "runtime/web/qt/BrowserPlugin.h"

#include "runtime/core/Error.h"

#include <QCoreApplication>
#include <QLibrary>

namespace runtime {

std::unique_ptr<Browser> openBrowser(const std::string& url, Browser::Listener listener) {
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
