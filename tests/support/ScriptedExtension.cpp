/*
 * Plays the native side of an extension for a test. Behaviours are stored by function name, and
 * call() records each call before it looks one up. Events go the other way, to the contexts that
 * openContext() has collected.
 */
#include "support/ScriptedExtension.h"

#include "runtime/core/Error.h"
#include "runtime/core/Text.h"
#include "runtime/xml/Json.h"

namespace support {

using namespace runtime;

namespace {

[[noreturn]] void failNatively() {
    throw Error("The native call failed", ErrorId::Native);
}

} // namespace

// The result is kept inside the behaviour and given again on each call. A later answer, script or
// failure for the same name replaces it.
void ScriptedExtension::answer(const std::string& function, Value result) {
    script(function, [result = std::move(result)] { return result; });
}

void ScriptedExtension::script(const std::string& function, Function behaviour) {
    scripts_[function] = std::move(behaviour);
}

void ScriptedExtension::fail(const std::string& function) {
    script(function, [] { failNatively(); });
}

void ScriptedExtension::sendStatus(const std::string& code, const std::string& level, const Value& data) {
    sendEvent(StatusEvent(StatusEvent::STATUS, code, level, data));
}

void ScriptedExtension::sendEvent(const StatusEvent& event) {
    // The pointers are weak, so a context that has been destroyed is passed over. Each entry came
    // from an ExtensionContext, which is why the static cast holds.
    for (const auto& entry : contexts_) {
        if (const auto context = std::static_pointer_cast<ExtensionContext>(entry.lock()))
            context->sendEvent(event);
    }
}

std::vector<std::string> ScriptedExtension::takeCalls() {
    std::vector<std::string> lines;
    // The exchange leaves `calls` empty, so the next take starts afresh; contextTypes is kept.
    for (const Call& call : std::exchange(calls, {})) {
        std::vector<std::string> texts;
        for (const Value& argument : call.arguments.values())
            texts.push_back(argument.isList() || argument.isMap() ? toJson(argument) : argument.toText());
        lines.push_back(call.function + "(" + join(texts, ",") + ")");
    }
    return lines;
}

bool ScriptedExtension::openContext(ExtensionContext& context) {
    contexts_.push_back(context.weak_from_this());
    contextTypes.push_back(context.contextType());
    return true;
}

Value ScriptedExtension::call(ExtensionContext&, std::string_view function, const Arguments& arguments) {
    calls.push_back({std::string(function), arguments});
    // The call is already recorded here, so failed calls show up in takeCalls() too.
    if (failing_)
        failNatively();
    const auto found = scripts_.find(function);
    return found == scripts_.end() ? Value() : found->second(arguments);
}

} // namespace support
