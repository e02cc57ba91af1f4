#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/imaging/Picture.h"

#include <memory>
#include <vector>

namespace runtime {

class Stage;

/// The pixels that a stage shows in a view of Stage::viewSize(), kept up to date by repainting only what has changed.
/// A window shows one; tests and benchmarks use one on its own.
class Surface {
public:
    /// The stage must outlive the surface.
    explicit Surface(const Stage& stage);
    ~Surface();

    /// Gives the parts of picture() that were repainted. `pixelRatio` is the screen's pixels to one of the view.
    std::vector<Rect> update(double pixelRatio = 1);
    /// Has the next update() repaint everything; cached renderings stay.
    void invalidate();

    /// The view without the bars beside the stage, as of the last update().
    const Picture& picture() const;
    /// Where picture() lies in the view, in the screen's pixels.
    Point origin() const;

private:
    struct State;

    const Stage& stage_;
    std::unique_ptr<State> state_;
};

} // namespace runtime
