#pragma once

#include "runtime/core/Handle.h"
#include "runtime/display/Surface.h"
#include "runtime/system/qt/InputTranslator.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace runtime {

class Stage;

/// A top-level widget that shows a stage. Native views, such as a web view, can be put over it as its children.
class StageWidget : public QWidget {
public:
    /// Null for a stage that has no window.
    static StageWidget* of(const Stage& stage);
    /// Destroys the widget, which is safe also from inside one of its own events.
    static void dispose(std::unique_ptr<StageWidget> widget);

    explicit StageWidget(std::shared_ptr<Stage> stage);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    /// Called when the user closes the window, which is then hidden.
    std::function<void()> onClose;
    std::function<void()> onMinimize;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void followStage();
    void followInput();
    void showChanges();
    /// Where the surface lies, in the widget's coordinates.
    QTransform surfaceTransform() const;

    /// Null once the widget is disposed of.
    std::shared_ptr<Stage> stage_;
    Surface surface_;
    InputTranslator input_;
    QRectF surfaceArea_;
    /// The size on which the window and the stage last agreed.
    Size viewSize_;
    QRect caretArea_;
    int eventDepth_ = 0;
    Handle frames_;
};

} // namespace runtime
