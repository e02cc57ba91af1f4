#pragma once

#include "runtime/core/Error.h"
#include "runtime/extensions/ExtensionContext.h"

#include <string>
#include <string_view>

namespace runtime {

/// The base of the thin, typed classes that stand for outside SDKs. Where this build lacks the SDK, every call does
/// nothing and gives nothing (so a question is answered with false), and no event ever comes.
class Sdk {
public:
    /// Whether this build has the SDK's native side.
    bool present() const { return context_ != nullptr; }

    /// Hears the SDK's events of one code.
    Handle on(std::string_view code, Callback<const StatusEvent&> listener) const {
        return context_ ? context_->onStatus(code, std::move(listener)) : Handle();
    }

    Handle onAnyStatus(Callback<const StatusEvent&> listener) const {
        return context_ ? context_->addEventListener(StatusEvent::STATUS, std::move(listener)) : Handle();
    }

protected:
    explicit Sdk(std::string_view extensionId) : context_(ExtensionContext::create(extensionId)) {}

    /// Throws an Error when the SDK is present and the call fails.
    Value call(std::string_view function, const Arguments& arguments = {}) const {
        return context_ ? context_->call(function, arguments) : Value();
    }

    /// For what cannot pass over the SDK's absence in silence.
    void require() const {
        if (!context_)
            throw Error("This build lacks the SDK", ErrorId::Native);
    }

private:
    ExtensionContextPtr context_;
};

} // namespace runtime
