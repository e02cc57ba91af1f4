#pragma once

#include "runtime/core/events/ErrorEvent.h"
#include "runtime/display/Sprite.h"
#include "runtime/modules/Module.h"
#include "runtime/storage/FileSource.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

struct LoaderContext {
    /// Off, a module that names a program fails to load.
    bool allowPrograms = false;
    /// On, the program and the code that loads it see each other's exported classes. Either way the program has its
    /// own single objects, which end when it is unloaded.
    bool shareDomain = false;
    /// For the loaded picture, or those of the display tree.
    Decoding decoding = Decoding::AtOnce;
};

class ProgressEvent : public Event {
public:
    static constexpr EventType<ProgressEvent> PROGRESS{"progress"};

    ProgressEvent(std::int64_t loaded, std::int64_t total) : Event(PROGRESS), bytesLoaded(loaded), bytesTotal(total) {}

    std::int64_t bytesLoaded;
    /// 0 while it is unknown.
    std::int64_t bytesTotal;
};

/// Loads a module or a picture and shows it as its only child: a program's root, else the module's display tree, or a
/// Bitmap. Each load ends, as a later event, in Event::COMPLETE or ErrorEvent::FAILED; by then a program has been
/// started in a new class domain and its root has been added. Its uncaught errors arrive as ErrorEvent::UNCAUGHT.
///
/// A new load, and the loader's destruction, unload what it holds.
class Loader : public Sprite {
public:
    Loader();
    ~Loader() override;

    /// `url` is an address as fetch() takes it.
    void load(const std::string& url, LoaderContext context = {});
    /// From the source's address. A downloaded copy that fails gives way to the packaged file (FileSource::giveWay),
    /// and the load ends in ErrorEvent::FAILED only when that fails too, or when there is none.
    void load(FileSource source, LoaderContext context = {});
    void loadBytes(Bytes bytes, LoaderContext context = {}, std::string url = {});
    /// For content of a source that loaded but will not do, as a module that is not what its caller wants. As a load
    /// that fails, a downloaded copy gives way to the packaged file, which is loaded in its place, and the result is
    /// true. Else, as for a packaged file or a copy that has given way already, nothing changes and the result is
    /// false. So one source decides, whichever finds the copy bad.
    bool giveWay(std::string_view reason);
    /// Cancels a pending load, takes the content off and unloads its class domain. Safe from the content's own code.
    void unloadAndStop();

    /// Each is null until a load has completed, and for content that has no such thing.
    const DisplayObjectPtr& content() const { return content_; }
    const std::shared_ptr<Module>& module() const { return module_; }
    PicturePtr picture() const;
    const std::shared_ptr<ClassDomain>& domain() const { return domain_; }

protected:
    /// Fetches the file, and hands its bytes to receive() or its failure to fail().
    virtual void fetchFile(const std::string& url, const LoaderContext& context);
    /// Loads the bytes in a later event.
    void receive(Bytes bytes, const LoaderContext& context, std::string url);
    /// Unloads, then tries the packaged file in place of a copy that failed, or dispatches ErrorEvent::FAILED.
    void fail(const Error& error);

private:
    void complete(Bytes bytes, const LoaderContext& context, const std::string& url);
    void makeContent(Bytes bytes, const LoaderContext& context, const std::string& url);
    void startProgram(const LoaderContext& context);

    DisplayObjectPtr content_;
    std::shared_ptr<Module> module_;
    std::shared_ptr<ClassDomain> domain_;
    /// Set by the load of a source, until the next load.
    std::optional<FileSource> source_;
    LoaderContext sourceContext_;
    Handle pending_;
};

using LoaderPtr = std::shared_ptr<Loader>;

} // namespace runtime
