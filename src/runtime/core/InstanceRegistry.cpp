#include "runtime/core/InstanceRegistry.h"

namespace runtime {

void InstanceRegistry::clear() {
    // One at a time, because a destructor may still look up the older objects.
    while (!entries_.empty()) {
        const auto last = std::move(entries_.back().object);
        entries_.pop_back();
    }
}

void* InstanceRegistry::find(const std::type_info& type) const {
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        // By address, which is unique within the executable: comparing the types would compare their names.
        if (entry->type == &type)
            return entry->object.get();
    }
    return nullptr;
}

void InstanceRegistry::add(const std::type_info& type, std::shared_ptr<void> object) {
    entries_.push_back({&type, std::move(object)});
}

} // namespace runtime
