#pragma once

#include "runtime/modules/Loader.h"

namespace wrapper {

/// The one loader that lets a module start a program. It fetches the file as bytes, and loads those.
class LocalLoader : public runtime::Loader {
public:
    /// As unloadAndStop(), and also ends a fetch that is under way.
    void close();

protected:
    void fetchFile(const std::string& url, const runtime::LoaderContext& context) override;

private:
    runtime::Handle fetcher_;
};

} // namespace wrapper
