/*
 * Calls the function found under the given name. The map's transparent comparison takes the
 * string_view without making a string of it.
 */
#include "app/extensions/TableExtension.h"

#include "runtime/core/Error.h"

namespace app {

using namespace runtime;

Value TableExtension::call(ExtensionContext& /*context*/, std::string_view function, const Arguments& arguments) {
    const auto found = functions_.find(function);
    if (found == functions_.end())
        throw Error(std::string(function) + " is not available on this platform", ErrorId::Native);
    return found->second(arguments);
}

} // namespace app
