/*
 * Keeps methods and properties in one map by name, with get() as the common way in for reads and
 * calls.
 */
#include "runtime/core/values/Object.h"

#include "runtime/core/Error.h"

namespace runtime {

void Object::defineMethod(const std::string& name, Function method) {
    // Replaces the whole member, so a property of the same name loses its getter and setter.
    members_[name] = {.method = std::move(method)};
}

void Object::defineProperty(const std::string& name, Function getter, Function setter) {
    members_[name] = {.getter = std::move(getter), .setter = std::move(setter)};
}

bool Object::has(std::string_view name) const {
    return members_.contains(name);
}

Value Object::get(std::string_view name) const {
    const auto found = members_.find(name);
    if (found == members_.end())
        return {};
    // A method is handed out without being run, while a getter runs on each read.
    return found->second.method ? Value(found->second.method) : found->second.getter();
}

void Object::set(std::string_view name, const Value& value) {
    const auto found = members_.find(name);
    if (found == members_.end() || !found->second.setter)
        throw Error("No writable property " + std::string(name), ErrorId::NotFound);
    found->second.setter({value});
}

Value Object::call(std::string_view name, const Arguments& arguments) const {
    // Going through get() means that a property whose value is a function can be called too.
    const Function method = get(name).function();
    if (!method)
        throw Error("No method " + std::string(name), ErrorId::NotFound);
    return method(arguments);
}

} // namespace runtime
