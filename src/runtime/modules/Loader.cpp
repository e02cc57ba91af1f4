/*
 * Fetches bytes, or takes them as given, and shows what they hold. Both ways lead to complete(),
 * which makes a picture or a module's content and adds it as a child. Pending work sits in one
 * handle, so a new load cancels the one before it. Failures of fetching and of building meet in
 * fail(), which unloads and lets a source offer its packaged file before an error is sent.
 */
#include "runtime/modules/Loader.h"

#include "runtime/core/time/Scheduler.h"
#include "runtime/display/Bitmap.h"
#include "runtime/net/Fetch.h"
#include "runtime/net/Url.h"
#include "runtime/system/Application.h"

namespace runtime {
namespace {

constexpr std::string_view ZIP_SIGNATURE = "PK";

} // namespace

Loader::Loader() = default;

// Pending callbacks and the domain's error listener capture `this`, so they must be dropped before
// the object is gone.
Loader::~Loader() {
    unloadAndStop();
}

void Loader::load(const std::string& url, LoaderContext context) {
    unloadAndStop();
    // Without this, a failure of the new load would fall back to the packaged file of an earlier
    // source.
    source_.reset();
    fetchFile(url, context);
}

void Loader::load(FileSource source, LoaderContext context) {
    unloadAndStop();
    source_ = std::move(source);
    sourceContext_ = context;
    fetchFile(source_->address(), context);
}

void Loader::loadBytes(Bytes bytes, LoaderContext context, std::string url) {
    source_.reset();
    receive(std::move(bytes), context, std::move(url));
}

void Loader::fetchFile(const std::string& url, const LoaderContext& context) {
    FetchListener listener;
    listener.onComplete = [this, context, url](const Bytes& bytes) { complete(bytes, context, url); };
    listener.onError = [this](const Error& error) { fail(error); };
    listener.onProgress = [this](std::int64_t loaded, std::int64_t all) { dispatchEvent(ProgressEvent(loaded, all)); };
    pending_ = fetch({.url = url}, std::move(listener));
}

void Loader::receive(Bytes bytes, const LoaderContext& context, std::string url) {
    unloadAndStop();
    pending_ = post([this, bytes = std::move(bytes), context, url = std::move(url)]() mutable {
        complete(std::move(bytes), context, url);
    });
}

void Loader::unloadAndStop() {
    pending_.cancel();
    // Each member is emptied before its old value is used, so content that calls back into this
    // method while it is being unloaded finds nothing left to unload twice. The listener goes
    // first, so that errors raised during unloading are not reported as uncaught.
    if (const auto domain = std::exchange(domain_, nullptr)) {
        domain->setUncaughtErrorListener({});
        domain->unload();
    }
    if (const auto content = std::exchange(content_, nullptr))
        removeChild(*content);
    module_.reset();
}

PicturePtr Loader::picture() const {
    const auto bitmap = std::dynamic_pointer_cast<Bitmap>(content_);
    return bitmap ? bitmap->picture() : nullptr;
}

void Loader::complete(Bytes bytes, const LoaderContext& context, const std::string& url) {
    // A listener or the content itself may drop the last outside reference to the loader; this one
    // keeps it alive until the method returns.
    const auto keepAlive = shared();
    try {
        makeContent(std::move(bytes), context, url);
    } catch (const std::exception&) {
        fail(Error::caught());
        return;
    }
    addChild(content_);
    // What the content does on reaching the stage may have unloaded it again.
    if (content_)
        dispatchEvent(Event(Event::COMPLETE));
}

void Loader::makeContent(Bytes bytes, const LoaderContext& context, const std::string& url) {
    // ZIP archives begin with these two letters. Other data goes to the picture decoder, so its
    // error is the one reported for an unknown format.
    if (!bytes.starts_with(ZIP_SIGNATURE)) {
        content_ = std::make_shared<Bitmap>(Picture::decode(bytes, context.decoding));
        return;
    }
    module_ = Module::open(std::move(bytes), absoluteUrl(url));
    if (module_->programName().empty())
        content_ = module_->makeDisplayTree(context.decoding);
    else
        startProgram(context);
}

void Loader::startProgram(const LoaderContext& context) {
    const std::string name = module_->programName();
    if (!context.allowPrograms)
        throw Error("The module names the program " + name + ", and programs are refused here", ErrorId::Security);
    const Program program = Application::current().findProgram(name);
    if (!program)
        throw Error("The module names the program " + name + ", which this app does not have", ErrorId::NotFound);

    domain_ = std::make_shared<ClassDomain>(context.shareDomain ? ClassDomain::current().shared_from_this() : nullptr);
    domain_->setUncaughtErrorListener(
        [this](const Error& error) { dispatchEvent(ErrorEvent(ErrorEvent::UNCAUGHT, error)); });
    // The module is made current inside the new domain and before the call, because the program
    // finds its assets through Module::current(), which throws where none is set.
    domain_->run([&] {
        Module::makeCurrent(module_);
        content_ = program();
        ClassDomain::current().retain(content_);
    });
    if (!content_)
        throw Error("The program " + name + " gave no root", ErrorId::General);
}

bool Loader::giveWay(std::string_view reason) {
    if (!source_ || !source_->giveWay(reason))
        return false;
    unloadAndStop();
    // Calls fetchFile() rather than load(), which would replace the source. The same source
    // remembers that its copy has given way, so a second failure is final.
    fetchFile(source_->address(), sourceContext_);
    return true;
}

void Loader::fail(const Error& error) {
    const auto keepAlive = shared();
    unloadAndStop();
    if (!giveWay(error.message()))
        dispatchEvent(ErrorEvent(ErrorEvent::FAILED, error));
}

} // namespace runtime
