#pragma once

#include <memory>

namespace runtime {
class Sprite;
}

namespace gamemodule {

/// The engine as a runtime::Program: exports the container API and gives the preloader.
std::shared_ptr<runtime::Sprite> startProgram();

} // namespace gamemodule
