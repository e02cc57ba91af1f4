#pragma once

#include "runtime/core/ClassDomain.h"

#include <memory>

namespace gamemodule {

/// A member that makes its owner the T constructed last in the class domain, for as long as the owner lives.
template <class T>
class Latest {
public:
    explicit Latest(T& owner) : owner_(std::make_shared<T*>(&owner)) { runtime::single<Slot>().owner = owner_; }
    Latest(const Latest&) = delete;
    Latest& operator=(const Latest&) = delete;

    static T* find() {
        const auto owner = runtime::single<Slot>().owner.lock();
        return owner ? *owner : nullptr;
    }

private:
    struct Slot {
        std::weak_ptr<T*> owner;
    };

    std::shared_ptr<T*> owner_;
};

} // namespace gamemodule
