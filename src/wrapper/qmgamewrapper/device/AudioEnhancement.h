#pragma once

#include "runtime/core/ClassDomain.h"
#include "runtime/extensions/Sdk.h"

namespace wrapper {

/// A device's own sound processing, which works by itself once it has been created.
class AudioEnhancement : public runtime::Sdk {
public:
    static constexpr char ID[] = "sdk.audioEnhancement";

    static AudioEnhancement& service() { return runtime::single<AudioEnhancement>(); }

    AudioEnhancement() : Sdk(ID) {}

    bool isSupported() const { return call("isSupported").toFlag(); }
    void create() const { call("create"); }
};

} // namespace wrapper
