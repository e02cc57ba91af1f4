/*
 * Checks the number of arguments against the limits that bind() derived from the code's
 * parameters, before that code runs.
 */
#include "gamemodule/engine/core/ActionHandler.h"

#include "runtime/core/Error.h"

namespace gamemodule {

using namespace runtime;

void ActionHandler::operator()(const ActionArguments& arguments) const {
    const std::size_t given = arguments.size();
    if (given < fewest_ || given > most_) {
        // Names the limit that was missed: a handler for 1 to 2 arguments reports 1 when given
        // none and 2 when given 3.
        const std::size_t expected = given < fewest_ ? fewest_ : most_;
        throw Error("Argument count mismatch: expected " + std::to_string(expected) + ", got " + std::to_string(given),
                    ErrorId::ArgumentCount);
    }
    (*code_)(arguments);
}

} // namespace gamemodule
