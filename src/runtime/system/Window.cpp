/*
 * Puts stages into desktop windows. A DesktopWindow owns the StageWidget and shares ownership of
 * the stage it shows; MainWindow adds the ties to the running Application. The main window reports
 * focus, minimising and closing to the application, while the application's events minimise the
 * window or change the screen saver block. Utility windows get a new stage and none of these ties.
 */
#include "runtime/system/Window.h"

#include "runtime/display/Stage.h"
#include "runtime/imaging/qt/Conversions.h"
#include "runtime/storage/Directory.h"
#include "runtime/system/Application.h"
#include "runtime/system/qt/ScreenSaverBlock.h"
#include "runtime/system/qt/StageWidget.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QWindow>
#include <optional>

namespace runtime {
namespace {

/// Leaves room for the title bar and the frame.
constexpr double LARGEST_SHARE_OF_SCREEN = 0.92;
constexpr char ICON_FILE[] = "icon.png";
constexpr Rgb UTILITY_BACKGROUND = 0xFFFFFF;

QSize pixelsOf(Size size) {
    return {nearestPixel(size.width), nearestPixel(size.height)};
}

class DesktopWindow : public Window {
public:
    DesktopWindow(std::shared_ptr<Stage> stage, const std::string& title)
        : stage_(std::move(stage)), widget_(std::make_unique<StageWidget>(stage_)) {
        widget_->setWindowTitle(toQt(title));
        widget_->resize(pixelsOf(stage_->viewSize()));
    }
    // The window may be destroyed from within one of the widget's own events, so dispose decides
    // whether the widget can be deleted at once.
    ~DesktopWindow() override { StageWidget::dispose(std::move(widget_)); }

    Stage& stage() override { return *stage_; }

    void activate() override {
        // Clears just the minimised flag, so a maximised or full-screen window comes back as it
        // was.
        widget_->setWindowState(widget_->windowState() & ~Qt::WindowMinimized);
        widget_->show();
        widget_->raise();
        widget_->activateWindow();
    }

    StageWidget& widget() { return *widget_; }

private:
    std::shared_ptr<Stage> stage_;
    std::unique_ptr<StageWidget> widget_;
};

/// Ties the application's life to its window.
class MainWindow : public DesktopWindow {
public:
    MainWindow(Application& application, const std::string& title)
        : DesktopWindow(std::static_pointer_cast<Stage>(application.stage().shared()), title) {
        widget().onClose = [&application] { application.close(); };
        followFocus();
        handles_ += application.addEventListener(Application::SENT_TO_BACK, [this] { widget().showMinimized(); });
        handles_ += application.addEventListener(Application::IDLE_MODE_CHANGED, [this] { followIdleMode(); });
        // The event tells of later changes only, so the mode that already holds is applied here.
        followIdleMode();
        // Comes before show, so that the window does not appear at one size and then jump to
        // another.
        fitScreen();
        widget().show();
        // Lets the window paint before the icon is decoded and the start-up waits for the disk.
        QGuiApplication::sync();
        if (const auto package = Directory::packageHolding(ICON_FILE))
            QGuiApplication::setWindowIcon(QIcon(toQt(*package->resolve(ICON_FILE))));
    }

private:
    void followFocus() {
        // The state is that of all our windows together, and never changes where nothing hands out the focus.
        QObject::connect(
            qGuiApp, &QGuiApplication::applicationStateChanged, &connections_, [this](Qt::ApplicationState state) {
                Application::current().setActive(state == Qt::ApplicationActive && !widget().isMinimized());
            });
        // Nor does it change when this window is put away and fetched back while another of ours takes the focus.
        widget().onMinimize = [] { Application::current().setActive(false); };
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &connections_, [this](const QWindow* focused) {
            if (focused && focused == widget().windowHandle())
                Application::current().setActive(true);
        });
    }

    void fitScreen() {
        const QRect screen = widget().screen()->availableGeometry();
        const QSize room = screen.size() * LARGEST_SHARE_OF_SCREEN;
        // Bounding the room by the present size means a window is shrunk but not enlarged. With
        // 1000 by 700 available, the room is 920 by 644; a window of 1024 by 600 is bounded to 920
        // by 600 and, with its proportions kept, becomes 920 by 539.
        const QSize size = widget().size().scaled(room.boundedTo(widget().size()), Qt::KeepAspectRatio);
        widget().resize(size);
        // The widget's own centre is its offset from the top left corner, so the difference is
        // where that corner belongs.
        widget().move(screen.center() - widget().rect().center());
    }

    void followIdleMode() {
        // This alone ends the block when the mode is no longer KeepAwake.
        screenSaverBlock_.reset();
        if (Application::current().idleMode() == IdleMode::KeepAwake)
            screenSaverBlock_.emplace(widget().windowTitle());
    }

    std::optional<ScreenSaverBlock> screenSaverBlock_;
    // The context of the focus connections: Qt drops them when it is destroyed, which happens
    // before the base class gives up the widget they use.
    QObject connections_;
    HandleSet handles_;
};

} // namespace

bool Window::supported() {
    return QGuiApplication::primaryScreen() != nullptr;
}

std::unique_ptr<Window> Window::openMain(const std::string& title) {
    return std::make_unique<MainWindow>(Application::current(), title);
}

std::unique_ptr<Window> Window::openUtility(const WindowOptions& options) {
    auto window =
        std::make_unique<DesktopWindow>(std::make_shared<Stage>(options.size, UTILITY_BACKGROUND), options.title);
    // Makes the minimum and maximum size equal, which StageWidget::followStage takes as the sign
    // that the window cannot follow a new stage size.
    if (!options.resizable)
        window->widget().setFixedSize(window->widget().size());
    window->widget().show();
    return window;
}

} // namespace runtime
