#pragma once

#include <memory>
#include <typeindex>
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
        std::type_index type;
        std::shared_ptr<void> object;
    };

    void* find(std::type_index type) const;
    void add(std::type_index type, std::shared_ptr<void> object);

    std::vector<Entry> entries_;
};

} // namespace runtime
