/*
 * Passes fetched bytes to the base loader's receive(), or an error to fail(), with programs
 * allowed in a copy of the caller's context.
 */
#include "wrapper/qmgamewrapper/hosting/LocalLoader.h"

#include "runtime/net/Fetch.h"

namespace wrapper {

using namespace runtime;

void LocalLoader::fetchFile(const std::string& url, const LoaderContext& context) {
    LoaderContext programs = context;
    programs.allowPrograms = true;
    FetchListener listener;
    listener.onComplete = [this, url, programs](const Bytes& bytes) { receive(bytes, programs, url); };
    listener.onError = [this](const Error& error) { fail(error); };
    fetcher_ = fetch({.url = url}, std::move(listener));
}

void LocalLoader::close() {
    // Cancelled first, so that a late answer does not load something after the unload.
    fetcher_.cancel();
    unloadAndStop();
}

} // namespace wrapper
