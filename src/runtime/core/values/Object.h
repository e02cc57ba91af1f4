#pragma once

#include "runtime/core/values/Function.h"
#include "runtime/core/values/Value.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace runtime {

/// A fixed set of members reached by name: how two programs that share no header use each other.
class Object {
public:
    virtual ~Object() = default;

    void defineMethod(const std::string& name, Function method);
    /// The setter gets the new value as its one argument; without a setter the property is read-only.
    void defineProperty(const std::string& name, Function getter, Function setter = {});

    bool has(std::string_view name) const;
    /// A property's value or a method as a function; nothing for an unknown name.
    Value get(std::string_view name) const;
    /// Throws an Error for a name that is unknown or read-only.
    void set(std::string_view name, const Value& value);
    /// Throws an Error when the member is no function.
    Value call(std::string_view name, const Arguments& arguments = {}) const;

private:
    struct Member {
        Function method;
        Function getter;
        Function setter;
    };

    std::map<std::string, Member, std::less<>> members_;
};

/// Carries a runtime object, such as a picture, through a Value.
template <class T>
struct Boxed : Object {
    std::shared_ptr<T> content;
};

template <class T>
Value box(std::shared_ptr<T> content) {
    auto boxed = std::make_shared<Boxed<T>>();
    boxed->content = std::move(content);
    return std::shared_ptr<Object>(std::move(boxed));
}

/// Null when the value holds no boxed T.
template <class T>
std::shared_ptr<T> unbox(const Value& value) {
    const auto boxed = std::dynamic_pointer_cast<Boxed<T>>(value.object());
    return boxed ? boxed->content : nullptr;
}

} // namespace runtime
