#pragma once

namespace runtime {
class DisplayObject;
class Stage;
} // namespace runtime

namespace wrapper {

/// Places a game or the picker. On a stage that has the design size, less at most a system bar, the content is centred
/// and the context's `yOffset` set; `alignTop` takes the whole difference off its top. Any other stage is set to exact
/// fit, and false is given.
bool centreOrStretch(runtime::DisplayObject& content, runtime::Stage& stage, bool alignTop = false);

} // namespace wrapper
