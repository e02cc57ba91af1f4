#pragma once

#include <functional>
#include <memory>

namespace runtime {

class Sprite;

/// Code that is compiled into the app and that a module can name. It is called in the module's new class domain,
/// where it finds its assets through Module::current(), exports its classes, and gives the module's root.
using Program = std::function<std::shared_ptr<Sprite>()>;

} // namespace runtime
