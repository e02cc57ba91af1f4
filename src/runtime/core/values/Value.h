#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

class Function;
class Object;

/// The one loosely typed value: game variables, stores, JSON, by-name calls and native calls all use it.
/// Lists and maps are immutable once wrapped, so a copy is cheap. No accessor throws on a value of another kind.
class Value {
public:
    enum class Kind { Nothing, Flag, Number, Text, List, Map, Function, Object };
    using List = std::vector<Value>;
    using Map = std::map<std::string, Value, std::less<>>;

    Value() = default;
    template <std::same_as<bool> T>
    Value(T flag) : kind_(Kind::Flag), number_(flag ? 1 : 0) {}
    template <class T>
    requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>) Value(T number)
        : kind_(Kind::Number), number_(static_cast<double>(number)) {}
    Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(List list);
    Value(Map map);
    /// An empty function, a null object and an empty optional all give nothing.
    Value(Function function);
    Value(std::shared_ptr<Object> object);
    template <class T>
    Value(const std::optional<T>& optional) : Value(optional ? Value(*optional) : Value()) {}

    Kind kind() const { return kind_; }
    bool isNothing() const { return kind_ == Kind::Nothing; }
    bool isFlag() const { return kind_ == Kind::Flag; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isList() const { return kind_ == Kind::List; }
    bool isMap() const { return kind_ == Kind::Map; }
    bool isFunction() const { return kind_ == Kind::Function; }
    bool isObject() const { return kind_ == Kind::Object; }

    /// False for nothing, false, 0, NaN and the empty text; true for all else, the text "false" included.
    bool toFlag() const;
    /// Nothing is 0, a flag 0 or 1, a text goes through runtime::toNumber, and the other kinds are NaN.
    double toNumber() const;
    std::int32_t toInt() const;
    /// Nothing is "null", a number goes through runtime::toText, and a list is its elements joined by ",".
    std::string toText() const;
    /// As toText(), except that nothing stays nothing.
    std::optional<std::string> toOptionalText() const;

    /// Each is empty (or null) for a value of another kind.
    const List& list() const;
    const Map& map() const;
    Function function() const;
    std::shared_ptr<Object> object() const;

    /// The member of a map; nothing when there is no such member or this is no map.
    const Value& operator[](std::string_view key) const;
    bool has(std::string_view key) const { return map().contains(key); }

    /// The same kind and content; functions and objects by identity.
    bool operator==(const Value& other) const;
    /// Equality with conversion: two texts compare as texts, other flags, numbers and texts as numbers. So 2 matches
    /// "2" and true matches "1", but true does not match "true". Nothing matches only nothing.
    bool matches(const Value& other) const;

private:
    Kind kind_ = Kind::Nothing;
    double number_ = 0;
    std::string text_;
    std::shared_ptr<void> shared_;
};

/// What a by-name or native call is given.
class Arguments {
public:
    Arguments() = default;
    Arguments(std::initializer_list<Value> values) : values_(values) {}
    explicit Arguments(Value::List values) : values_(std::move(values)) {}

    std::size_t size() const { return values_.size(); }
    const Value::List& values() const { return values_; }
    /// Nothing past the end.
    const Value& operator[](std::size_t index) const;
    /// `fallback` for an argument that is omitted or nothing.
    std::string text(std::size_t index, std::string_view fallback = {}) const;

    bool operator==(const Arguments& other) const = default;

private:
    Value::List values_;
};

} // namespace runtime
