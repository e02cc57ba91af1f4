/*
 * Shows a Stage in a Qt window and keeps the two in step. In the paint phase of a frame, the
 * widget updates cursor and caret, asks its surface what has changed and requests repaints, then
 * follows the stage's size and full-screen state; paintEvent just copies the finished picture.
 * Input goes to the InputTranslator first. Since a listener may dispose of the window during an
 * event, eventDepth_ counts the events in progress and dispose puts off the deletion while there
 * are some.
 */
#include "runtime/system/qt/StageWidget.h"

#include "runtime/core/time/Scheduler.h"
#include "runtime/display/Stage.h"
#include "runtime/display/input/InputRouter.h"
#include "runtime/imaging/qt/Conversions.h"
#include "runtime/imaging/qt/Pixels.h"
#include "runtime/system/Application.h"
#include "runtime/text/TextEditor.h"
#include "runtime/text/TextField.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QWindow>

namespace runtime {
namespace {

Size sizeOf(const QWidget& widget) {
    return {static_cast<double>(widget.width()), static_cast<double>(widget.height())};
}

} // namespace

StageWidget* StageWidget::of(const Stage& stage) {
    for (QWidget* const window : QApplication::topLevelWidgets()) {
        // A disposed widget that still awaits deletion holds no stage and so does not match.
        if (auto* const widget = dynamic_cast<StageWidget*>(window); widget && widget->stage_.get() == &stage)
            return widget;
    }
    return nullptr;
}

void StageWidget::dispose(std::unique_ptr<StageWidget> widget) {
    widget->frames_.cancel();
    widget->stage_.reset();
    // Deleting now would take the widget away from the event that is still running in it, so Qt
    // deletes it later. Otherwise the unique_ptr deletes it on return.
    if (widget->eventDepth_ > 0) {
        widget->hide();
        widget.release()->deleteLater();
    }
}

StageWidget::StageWidget(std::shared_ptr<Stage> stage)
    : stage_(std::move(stage)), surface_(*stage_), input_(*stage_), viewSize_(stage_->viewSize()) {
    // Tells Qt that paintEvent covers the whole region itself, so no background is drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Without tracking, Qt reports moves only while a button is down, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    frames_ = Application::current().scheduler().onFrame(FramePhase::Paint, [this] {
        if (windowHandle() && windowHandle()->isExposed()) {
            followInput();
            showChanges();
        }
        // Last, because the stage's listeners may answer by closing the window.
        followStage();
    });
}

bool StageWidget::event(QEvent* event) {
    // Keeps the stage alive until the event is done, even if a listener disposes of the widget;
    // input_ holds a mere reference to it.
    const auto stage = stage_;
    // After dispose, the base handler still carries out the deferred deletion but does not reach
    // the handlers below, which use stage_.
    if (!stage)
        return QObject::event(event);
    const QScopedValueRollback depth(eventDepth_, eventDepth_ + 1);

    // The user can reach the window, so it is in front, whatever a desktop without a window manager has failed to say.
    if (InputTranslator::isPress(*event)) {
        if (isMinimized())
            setWindowState(windowState() & ~Qt::WindowMinimized);
        if (stage.get() == &Application::current().stage())
            Application::current().setActive(true);
    }
    // setActive may have led to dispose, so stage_ is tested again before the translator is used.
    if (!stage_ || input_.translate(*event)) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void StageWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The picture's area is shrunk by a pixel before it is cut out, so black also lies beneath
    // edges that cover a pixel only in part.
    for (const QRect& bar : event->region() - grown(enclosingPixels(surfaceArea_), -1))
        painter.fillRect(bar, Qt::black);
    painter.setTransform(surfaceTransform());
    painter.drawImage(QPoint(), surface_.picture().pixels().image);
}

void StageWidget::resizeEvent(QResizeEvent*) {
    // Noted before the stage is told, so that followStage does not mistake the user's resize for a
    // wish of the stage.
    viewSize_ = sizeOf(*this);
    stage_->setViewSize(viewSize_);
    // A listener to the new size may have closed the window, which clears stage_.
    if (stage_)
        showChanges();
}

void StageWidget::changeEvent(QEvent* event) {
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowFullScreen) != isFullScreen())
        stage_->setFullScreen(isFullScreen());
    if (const auto handler = onMinimize; handler && isMinimized())
        handler();
}

void StageWidget::closeEvent(QCloseEvent*) {
    // Called through a copy, which stays whole if the call replaces or destroys the member.
    if (const auto handler = onClose)
        handler();
}

QVariant StageWidget::inputMethodQuery(Qt::InputMethodQuery query) const {
    return query == Qt::ImCursorRectangle ? caretArea_ : QWidget::inputMethodQuery(query);
}

void StageWidget::followStage() {
    // viewSize_ is the size last agreed on, so a difference means the stage wants another. A
    // full-screen or fixed window cannot follow and gives the stage the old size back. Otherwise
    // the wish is stored before resizing, so it is requested once and not again in each frame.
    const Size wanted = stage_->viewSize();
    if (stage_->fullScreen() != isFullScreen())
        setWindowState(windowState() ^ Qt::WindowFullScreen);
    else if (wanted != viewSize_ && (isFullScreen() || minimumSize() == maximumSize()))
        stage_->setViewSize(viewSize_);
    else if (std::exchange(viewSize_, wanted) != wanted)
        resize(nearestPixel(wanted.width), nearestPixel(wanted.height));
}

void StageWidget::followInput() {
    const InputRouter& input = stage_->input();
    const Qt::CursorShape shape = input.showsTextCursor()   ? Qt::IBeamCursor
                                  : input.showsHandCursor() ? Qt::PointingHandCursor
                                                            : Qt::ArrowCursor;
    if (cursor().shape() != shape)
        setCursor(shape);

    QRect caret;
    if (const auto field = input.focusedField(); field && field->editable())
        caret =
            enclosingPixels(toQt(field->globalMatrix().then(stage_->viewMatrix()).map(field->editor().caretBounds())));
    if (std::exchange(caretArea_, caret) != caret) {
        // Input methods are on just while an editable field has the focus; without one, the caret
        // rectangle stays empty.
        setAttribute(Qt::WA_InputMethodEnabled, !caret.isEmpty());
        updateMicroFocus();
    }
}

void StageWidget::showChanges() {
    const std::vector<Rect> changes = surface_.update(devicePixelRatio());
    const QTransform toWidget = surfaceTransform();
    const QRectF area = toWidget.mapRect(toQt(surface_.picture().rect()));
    // When the picture moves or changes size, the bars change too, so the whole widget is
    // repainted rather than the changed parts.
    if (std::exchange(surfaceArea_, area) != area)
        update();
    for (const Rect& change : changes)
        update(enclosingPixels(toWidget.mapRect(toQt(change))));
}

QTransform StageWidget::surfaceTransform() const {
    const double scale = 1 / devicePixelRatio();
    // The picture and its origin are in device pixels, and the origin is added before scaling. At
    // a ratio of 2, an origin of 10 puts picture column 30 at (10 + 30) / 2 = 20 in the widget.
    return QTransform::fromScale(scale, scale).translate(surface_.origin().x, surface_.origin().y);
}

} // namespace runtime
