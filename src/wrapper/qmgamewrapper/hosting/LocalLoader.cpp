#include "wrapper/qmgamewrapper/hosting/LocalLoader.h"

#include "runtime/net/Fetch.h"

namespace wrapper {

using namespace runtime;

void LocalLoader::load(const std::string& url, LoaderContext context) {
    context.allowPrograms = true;
    FetchListener listener;
    listener.onComplete = [this, url, context](const Bytes& bytes) { loadBytes(bytes, context, url); };
    listener.onError = [this](const Error& error) { dispatchEvent(ErrorEvent(ErrorEvent::FAILED, error)); };
    fetcher_ = fetch({.url = url}, std::move(listener));
}

void LocalLoader::close() {
    fetcher_.cancel();
    unloadAndStop();
}

} // namespace wrapper
