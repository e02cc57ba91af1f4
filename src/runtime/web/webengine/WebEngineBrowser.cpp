#include "runtime/web/Browser.h"
#include "runtime/web/webengine/ConfinedPage.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QPointer>
#include <QQuickWindow>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <algorithm>
#include <atomic>
#include <string_view>

namespace runtime {
namespace {

/// The engine ignores a zoom outside these.
constexpr double LEAST_ZOOM = 0.25;
constexpr double MOST_ZOOM = 5;

class WebEngineBrowser : public Browser, public QObject {
public:
    WebEngineBrowser(const std::string& url, Listener listener)
        : page_(profile_, QUrl(QString::fromStdString(url)), std::move(listener)) {}

    ~WebEngineBrowser() override {
        hide();
        delete view_;
    }

    void show(QWidget& window, const Rect& area, double zoom) override {
        if (!view_)
            makeView(window);
        view_->setGeometry(QRectF(area.x, area.y, area.width, area.height).toRect());
        zoom = std::clamp(zoom, LEAST_ZOOM, MOST_ZOOM);
        if (!qFuzzyCompare(page_.zoomFactor(), zoom))
            page_.setZoomFactor(zoom);
        view_->show();
    }

    void hide() override {
        if (!view_ || view_->isHidden())
            return;
        view_->hide();
        view_->parentWidget()->setFocus();
    }

    std::string title() const override { return page_.title().toStdString(); }
    std::string location() const override { return page_.url().toString(QUrl::FullyEncoded).toStdString(); }

private:
    void makeView(QWidget& window) {
        view_ = new QWebEngineView(&window);
        view_->setPage(&page_);
        view_->setContextMenuPolicy(Qt::PreventContextMenu);
        view_->setAcceptDrops(false);
        view_->setAttribute(Qt::WA_NoMousePropagation);
        // The engine makes and replaces the widgets that take the keys, so only the application sees them all.
        QCoreApplication::instance()->installEventFilter(this);
    }

    /// Escape is the app's back key, whatever the page would like to do with it.
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (!key || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape || !view_ ||
            !view_->isAncestorOf(qobject_cast<QWidget*>(receiver)))
            return false;
        // Posted, because the key may well close this page.
        QCoreApplication::postEvent(view_->parentWidget(), event->clone());
        return true;
    }

    /// Off the record: it keeps cookies and its cache in memory.
    QWebEngineProfile profile_;
    ConfinedPage page_;
    /// Belongs to the window, which may end first.
    QPointer<QWebEngineView> view_;
};

/// Qt 6.4 reads the shared OpenGL context for a start-up report alone, and crashes when there is none. A filter has the
/// last word, where a rule would lose against those of the user's environment.
void silenceContextReport() {
    // A filter is a bare function, so what it hands on to can be kept nowhere else.
    static std::atomic<QLoggingCategory::CategoryFilter> applyRules;
    applyRules = QLoggingCategory::installFilter([](QLoggingCategory* category) {
        // Still null while the installation passes over the existing categories, which so stay as they are.
        if (const auto apply = applyRules.load())
            apply(category);
        if (std::string_view(category->categoryName()) == "qt.webenginecontext")
            category->setEnabled(QtInfoMsg, false);
    });
}

/// Pages are drawn on the CPU, like the stage. OpenGL would need a context that is shared from the start of the
/// process, and would have the toolkit close and reopen the window for the first page.
void useSoftwareRendering() {
    if (QQuickWindow::sceneGraphBackend() == "software")
        return;
    QQuickWindow::setSceneGraphBackend("software");
    silenceContextReport();
}

} // namespace

extern "C" Browser::Open tessaroonOpenBrowser;

void tessaroonOpenBrowser(const std::string& url, Browser::Listener listener, std::unique_ptr<Browser>& opened) {
    useSoftwareRendering();
    opened = std::make_unique<WebEngineBrowser>(url, std::move(listener));
}

} // namespace runtime
