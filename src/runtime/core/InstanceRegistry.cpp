#include "runtime/core/InstanceRegistry.h"

namespace runtime {

void InstanceRegistry::clear() {
    // One at a time, because a destructor may still look up the older objects.
    while (!entries_.empty()) {
        const auto last = std::move(entries_.back().object);
        entries_.pop_back();
    }
}

void* InstanceRegistry::find(std::type_index type) const {
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        if (entry->type == type)
            return entry->object.get();
    }
    return nullptr;
}

void InstanceRegistry::add(std::type_index type, std::shared_ptr<void> object) {
    entries_.push_back({type, std::move(object)});
}

} // namespace runtime
