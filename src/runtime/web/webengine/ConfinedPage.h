#pragma once

#include "runtime/web/Browser.h"

#include <QWebEnginePage>

namespace runtime {

/// A page that stays at one address, reports where else it would go, and opens no window, file chooser or alert.
class ConfinedPage : public QWebEnginePage {
public:
    ConfinedPage(QWebEngineProfile& profile, QUrl home, Browser::Listener listener);

protected:
    bool acceptNavigationRequest(const QUrl& target, NavigationType type, bool isMainFrame) override;

    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}

private:
    void confine();
    /// Whether the server's answer has become the document.
    bool arrived() const;
    void onLoadingChanged(const QWebEngineLoadingInfo& load);
    void reportLink(const QUrl& target) const;

    QUrl home_;
    Browser::Listener listener_;
    bool loading_ = false;
};

} // namespace runtime
