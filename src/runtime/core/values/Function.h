#pragma once

#include "runtime/core/values/Value.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace runtime {

/// A callable that can cross class domains inside a Value. It runs in the domain in which it was made and passes
/// exceptions to its caller. When it is empty, or its domain is unloaded, a call does nothing and gives nothing.
class Function {
public:
    Function() = default;

    /// `code` takes `const Arguments&` or no parameter, and gives something that converts to a Value or void.
    template <class F>
    requires(!std::is_same_v<F, Function> && (std::is_invocable_v<F&, const Arguments&> || std::is_invocable_v<F&>))
        Function(F code) {
        bind([code = std::move(code)](const Arguments& arguments) mutable -> Value {
            const auto call = [&] {
                if constexpr (std::is_invocable_v<F&, const Arguments&>)
                    return code(arguments);
                else
                    return code();
            };
            if constexpr (std::is_void_v<decltype(call())>) {
                call();
                return {};
            } else {
                return call();
            }
        });
    }

    explicit operator bool() const { return target_ != nullptr; }
    /// Whether a call would run: the function is not empty, and its domain is loaded.
    bool alive() const;
    Value operator()(const Arguments& arguments = {}) const;
    bool operator==(const Function& other) const = default;

private:
    struct Target;

    void bind(std::function<Value(const Arguments&)> code);

    std::shared_ptr<const Target> target_;
};

} // namespace runtime
