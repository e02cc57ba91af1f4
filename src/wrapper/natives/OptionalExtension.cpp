/*
 * Wraps a native extension so that no standard exception from making its context or calling it
 * gets out. A failed creation leaves the context null, and each call tests that first.
 */
#include "wrapper/natives/OptionalExtension.h"

namespace wrapper {

using namespace runtime;

OptionalExtension::OptionalExtension(std::string_view extensionId, std::string_view contextType) {
    try {
        context_ = ExtensionContext::create(extensionId, contextType);
    } catch (const std::exception&) {
        context_ = nullptr;
    }
}

std::optional<Value> OptionalExtension::tryCall(std::string_view function, const Arguments& arguments) const {
    if (!context_)
        return std::nullopt;
    try {
        return context_->call(function, arguments);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string OptionalExtension::textOr(std::string_view function, std::string_view whenAbsent,
                                      std::string_view onFailure) const {
    // Tested here because tryCall() gives the same empty result for an absent extension and a
    // failed call.
    if (!context_)
        return std::string(whenAbsent);
    const auto answer = tryCall(function);
    return answer && answer->isText() ? answer->toText() : std::string(onFailure);
}

} // namespace wrapper
