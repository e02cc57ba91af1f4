#pragma once

#include "runtime/core/Error.h"
#include "runtime/modules/Module.h"

namespace gamemodule {

/// As Module::open(), but also throws an Error for a module that names a program.
inline std::shared_ptr<runtime::Module> openDataModule(const runtime::Bytes& bytes) {
    auto module = runtime::Module::open(bytes);
    if (!module->programName().empty())
        throw runtime::Error("A module of assets may not name a program", runtime::ErrorId::Security);
    return module;
}

} // namespace gamemodule
