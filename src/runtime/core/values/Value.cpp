/*
 * Stores flags and numbers in number_, text in text_ and the other kinds behind one untyped shared
 * pointer. kind_ alone tells what that pointer holds, so each accessor checks it before casting,
 * and a copy of a list or map shares its content.
 */
#include "runtime/core/values/Value.h"

#include "runtime/core/Text.h"
#include "runtime/core/values/Function.h"

#include <cmath>
#include <limits>

namespace runtime {
namespace {

const Value& nothing() {
    static const Value NOTHING;
    return NOTHING;
}

bool isPrimitive(const Value& value) {
    return value.isFlag() || value.isNumber() || value.isText();
}

std::string joinElements(const Value::List& list) {
    // Nothing becomes an empty text here, not "null": the elements "a", nothing and "b" give
    // "a,,b".
    std::vector<std::string> texts;
    for (const Value& element : list)
        texts.push_back(element.toOptionalText().value_or(""));
    return join(texts, ",");
}

} // namespace

Value::Value(List list) : kind_(Kind::List), shared_(std::make_shared<List>(std::move(list))) {}

Value::Value(Map map) : kind_(Kind::Map), shared_(std::make_shared<Map>(std::move(map))) {}

Value::Value(Function function)
    : kind_(function ? Kind::Function : Kind::Nothing), shared_(std::make_shared<Function>(std::move(function))) {}

Value::Value(std::shared_ptr<Object> object)
    : kind_(object ? Kind::Object : Kind::Nothing), shared_(std::move(object)) {}

bool Value::toFlag() const {
    if (isText())
        return !text_.empty();
    // NaN needs its own test because it compares unequal to 0.
    if (isFlag() || isNumber())
        return number_ != 0 && !std::isnan(number_);
    return !isNothing();
}

double Value::toNumber() const {
    if (isText())
        return runtime::toNumber(text_);
    // number_ stays 0 for nothing, which therefore needs no case of its own.
    return isNothing() || isPrimitive(*this) ? number_ : std::numeric_limits<double>::quiet_NaN();
}

std::int32_t Value::toInt() const {
    return runtime::toInt(toNumber());
}

std::string Value::toText() const {
    switch (kind_) {
    case Kind::Nothing:
        return "null";
    case Kind::Flag:
        return toFlag() ? "true" : "false";
    case Kind::Number:
        return runtime::toText(number_);
    case Kind::Text:
        return text_;
    case Kind::List:
        return joinElements(list());
    case Kind::Function:
        return "[function]";
    case Kind::Map:
    case Kind::Object:
        break;
    }
    return "[object]";
}

std::optional<std::string> Value::toOptionalText() const {
    return isNothing() ? std::nullopt : std::optional(toText());
}

const Value::List& Value::list() const {
    static const List EMPTY;
    // The static empty list gives the returned reference something lasting to refer to when the
    // kind is another.
    return isList() ? *static_cast<const List*>(shared_.get()) : EMPTY;
}

const Value::Map& Value::map() const {
    static const Map EMPTY;
    return isMap() ? *static_cast<const Map*>(shared_.get()) : EMPTY;
}

Function Value::function() const {
    return isFunction() ? *static_cast<const Function*>(shared_.get()) : Function();
}

std::shared_ptr<Object> Value::object() const {
    return isObject() ? std::static_pointer_cast<Object>(shared_) : nullptr;
}

const Value& Value::operator[](std::string_view key) const {
    const auto found = map().find(key);
    return found == map().end() ? nothing() : found->second;
}

bool Value::operator==(const Value& other) const {
    // Once the kinds agree, the accessors of the other kinds give equal empty results, so only the
    // content that is in use decides. A NaN is not equal to itself.
    return kind_ == other.kind_ && number_ == other.number_ && text_ == other.text_ && list() == other.list() &&
           map() == other.map() && function() == other.function() && object() == other.object();
}

bool Value::matches(const Value& other) const {
    // Only primitives of different kinds are converted, so false matches 0, while a list never
    // matches a text.
    if (kind_ != other.kind_ && isPrimitive(*this) && isPrimitive(other))
        return toNumber() == other.toNumber();
    return *this == other;
}

const Value& Arguments::operator[](std::size_t index) const {
    return index < values_.size() ? values_[index] : nothing();
}

std::string Arguments::text(std::size_t index, std::string_view fallback) const {
    // An empty text that was passed is kept; only nothing gives way to the fallback.
    return (*this)[index].toOptionalText().value_or(std::string(fallback));
}

} // namespace runtime
