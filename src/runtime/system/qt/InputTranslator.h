#pragma once

#include "runtime/core/Geometry.h"

#include <QLineF>
#include <utility>

class QEvent;
class QKeyEvent;
class QMouseEvent;
class QTouchEvent;
class QWheelEvent;

namespace runtime {

class Stage;

/// Hands a widget's mouse, touch and keyboard events to the InputRouter of its stage.
class InputTranslator {
public:
    explicit InputTranslator(Stage& stage) : stage_(stage) {}

    /// Of a button, a finger or a key.
    static bool isPress(const QEvent& event);
    /// Gives false for an event that is no input.
    bool translate(const QEvent& event);

private:
    /// `position` is in the widget's coordinates, here and below.
    Point toStage(const QPointF& position) const;
    /// False over the bars beside the stage.
    bool isOnStage(const QPointF& position) const;

    void press(const QPointF& position);
    void move(const QPointF& position);
    void release(const QPointF& position);
    void leave();

    void translateButton(const QMouseEvent& event);
    void translateTouch(const QTouchEvent& event);
    void translateTwoFingers(const QTouchEvent& event);
    void translateWheel(const QWheelEvent& event);
    void translateKey(const QKeyEvent& event);

    Stage& stage_;
    bool pressed_ = false;
    /// The two fingers of the last gesture step.
    QLineF fingers_;
    std::pair<int, int> fingerIds_;
};

} // namespace runtime
