#include "runtime/core/Handle.h"

#include "runtime/core/ClassDomain.h"

#include <utility>

namespace runtime {

void Registration::cancel() {
    if (std::exchange(active_, false))
        onCancel();
}

Handle::Handle(std::shared_ptr<Registration> registration) : registration_(std::move(registration)) {
    ClassDomain::current().track(registration_);
}

Handle& Handle::operator=(Handle&& other) noexcept {
    if (const auto replaced = std::exchange(registration_, std::exchange(other.registration_, nullptr)))
        replaced->cancel();
    return *this;
}

Handle::~Handle() {
    cancel();
}

void Handle::cancel() {
    if (const auto cancelled = std::exchange(registration_, nullptr))
        cancelled->cancel();
}

void Handle::detach() {
    ClassDomain::current().single<HandleSet>() += std::move(*this);
}

HandleSet& HandleSet::operator+=(Handle handle) {
    // Dropped only on return, for the reason given in clear().
    std::vector<Handle> ended;
    for (Handle& held : handles_) {
        if (!held.active())
            ended.push_back(std::move(held));
    }
    std::erase_if(handles_, [](const Handle& held) { return !held.active(); });
    handles_.push_back(std::move(handle));
    return *this;
}

void HandleSet::clear() {
    // Taken out first: a cancelled callback may hold the last reference to something that uses this set.
    const auto cancelled = std::exchange(handles_, {});
}

} // namespace runtime
