#pragma once

namespace runtime {
class Application;
struct Descriptor;
} // namespace runtime

namespace app {

/// Gives the application this build's programs and native extensions, and starts the wrapper on its stage.
void launch(runtime::Application& application);

/// Whether the descriptor names a site that a web view could show.
bool needsWebViews(const runtime::Descriptor& descriptor);

} // namespace app
