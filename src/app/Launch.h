#pragma once

namespace runtime {
class Application;
}

namespace app {

/// Gives the application this build's programs and native extensions, and starts the wrapper on its stage.
void launch(runtime::Application& application);

} // namespace app
