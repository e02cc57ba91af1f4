#pragma once

#include "runtime/extensions/Sdk.h"

#include <string>
#include <vector>

namespace gamemodule {

/// The script functions of a page that hosts the module.
class PageScripts : public runtime::Sdk {
public:
    static constexpr char ID[] = "com.quillmere.pageScripts";

    PageScripts() : Sdk(ID) {}

    void callFunction(const std::string& name, const std::vector<std::string>& arguments) const {
        call(name, runtime::Arguments(runtime::Value::List(arguments.begin(), arguments.end())));
    }
};

} // namespace gamemodule
