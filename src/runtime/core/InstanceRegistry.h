#pragma once

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace runtime {

/// At most one object of each type, destroyed in the reverse order of their completed construction.
class InstanceRegistry {
public:
    InstanceRegistry() = default;
    InstanceRegistry(const InstanceRegistry&) = delete;
    InstanceRegistry& operator=(const InstanceRegistry&) = delete;
    ~InstanceRegistry() { clear(); }

    template <class T>
    T* find() const {
        return static_cast<T*>(find(typeid(T)));
    }

    /// Makes the object at its first use.
    template <class T>
    T& get() {
        T* const found = find<T>();
        return found ? *found : emplace<T>();
    }

    /// An earlier object of the type stays alive, but is no longer found.
    template <class T, class... Args>
    T& emplace(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        add(typeid(T), object);
        return *object;
    }

    void clear();

private:
    struct Entry {
        const std::type_info* type;
        std::shared_ptr<void> object;
    };

    void* find(const std::type_info& type) const;
    void add(const std::type_info& type, std::shared_ptr<void> object);

    std::vector<Entry> entries_;
};

} // namespace runtime
