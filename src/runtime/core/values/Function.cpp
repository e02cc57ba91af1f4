/*
 * Ties a callable to the class domain that is current when it is bound and enters that domain for
 * each call; the weak pointer keeps a function from owning its domain.
 */
#include "runtime/core/values/Function.h"

#include "runtime/core/ClassDomain.h"

namespace runtime {

struct Function::Target {
    std::function<Value(const Arguments&)> code;
    std::weak_ptr<ClassDomain> domain;
};

bool Function::alive() const {
    const auto domain = target_ ? target_->domain.lock() : nullptr;
    return domain && !domain->unloaded();
}

Value Function::operator()(const Arguments& arguments) const {
    Value result;
    // The copy keeps the code alive if the call reassigns this function.
    const auto target = target_;
    if (const auto domain = target ? target->domain.lock() : nullptr)
        domain->run([&] { result = target->code(arguments); });
    return result;
}

void Function::bind(std::function<Value(const Arguments&)> code) {
    target_ = std::make_shared<const Target>(Target{std::move(code), ClassDomain::current().weak_from_this()});
}

} // namespace runtime
