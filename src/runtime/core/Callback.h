#pragma once

#include "runtime/core/ClassDomain.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

namespace runtime {

/// Code that starts an event. It runs in the class domain in which it was made, an exception ends it and goes to that
/// domain's uncaught-error listener, and it may destroy itself while it runs. An empty callback does nothing.
///
/// The runtime's facilities take these; plain calls within one program are std::function.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<F, Callback> && std::is_invocable_v<F&, Args...>) Callback(F code) {
        if (std::function<void(Args...)> wrapped = std::move(code))
            target_ = std::make_shared<const Target>(std::move(wrapped), ClassDomain::current().weak_from_this());
    }

    explicit operator bool() const { return target_ != nullptr; }

    /// Gives false when an exception ended the code.
    bool operator()(Args... args) const {
        const auto target = target_;
        const auto domain = target ? target->domain.lock() : nullptr;
        if (!domain)
            return true;
        return domain->runGuarded([&] { target->code(std::forward<Args>(args)...); }) || domain->unloaded();
    }

private:
    struct Target {
        Target(std::function<void(Args...)> code, std::weak_ptr<ClassDomain> domain)
            : code(std::move(code)), domain(std::move(domain)) {}

        std::function<void(Args...)> code;
        std::weak_ptr<ClassDomain> domain;
    };

    std::shared_ptr<const Target> target_;
};

} // namespace runtime
