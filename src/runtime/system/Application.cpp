#include "runtime/system/Application.h"

#include "runtime/core/Error.h"
#include "runtime/core/Text.h"
#include "runtime/core/time/Scheduler.h"
#include "runtime/display/Stage.h"
#include "runtime/net/Url.h"
#include "runtime/system/Log.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace runtime {
namespace {

constexpr Size PORTRAIT_STAGE{600, 1024};
constexpr Size LANDSCAPE_STAGE{1024, 600};

Application* runningApplication = nullptr;

/// The schemes of the links that this app builds, matches or ships: pages, mail, and the stores' own links. A link
/// of any other scheme could reach a local file or whatever handler the desktop has for it, so it is not opened.
constexpr std::array<std::string_view, 11> LINK_SCHEMES{
    "http",        "https",     "mailto",      "market",      "amzn",     "appworld",
    "samsungapps", "meepstore", "nookdetails", "nabidetails", "appplace",
};

template <class Map>
typename Map::mapped_type lookUp(const Map& map, std::string_view key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

} // namespace

Application::Application(Options options)
    : options_(std::move(options)), scheduler_(std::make_unique<Scheduler>(*options_.clock)),
      domain_(std::make_shared<ClassDomain>()), currentDomain_(domain_.get()) {
    assert(!runningApplication);
    runningApplication = this;
    stage_ = std::make_shared<Stage>(descriptor().landscape ? LANDSCAPE_STAGE : PORTRAIT_STAGE);
    post([this] { dispatchEvent(InvokeEvent(options_.invocationArguments)); }).detach();
}

Application::~Application() {
    // No listener of the app hears the rest, and what the stage shows goes before the single objects that it uses.
    domain_->stop();
    stage_->removeChildren();
    scheduler_->runCleanUps();
    domain_->destroyObjects();
    stage_.reset();
    scheduler_->runCleanUps();
    facilities_.clear();
    domain_.reset();
    runningApplication = nullptr;
}

Application& Application::current() {
    assert(runningApplication);
    return *runningApplication;
}

bool Application::exists() {
    return runningApplication != nullptr;
}

void Application::addProgram(const std::string& name, Program program) {
    options_.programs[name] = std::move(program);
}

void Application::addExtension(const std::string& id, std::shared_ptr<NativeExtension> extension) {
    options_.extensions[id] = std::move(extension);
}

Program Application::findProgram(std::string_view name) const {
    return lookUp(options_.programs, name);
}

std::shared_ptr<NativeExtension> Application::findExtension(std::string_view id) const {
    return lookUp(options_.extensions, id);
}

void Application::openLink(const std::string& link) const {
    // Links come from feeds, pages and payloads: they may name a page, a store or a mail to write, never a file here.
    const auto scheme = urlScheme(link);
    if (!scheme || std::ranges::find(LINK_SCHEMES, toLower(*scheme)) == LINK_SCHEMES.end()) {
        deviceLog("Runtime", "Not opened, as it has no scheme that the app's links use: " + link);
        throw Error("The link could not be opened", ErrorId::Security);
    }
    if (!options_.linkOpener || !options_.linkOpener(link))
        throw Error("The link could not be opened", ErrorId::Security);
}

std::vector<NetworkInterface> Application::networkInterfaces() const {
    return options_.networkInterfaces ? options_.networkInterfaces() : std::vector<NetworkInterface>();
}

void Application::setIdleMode(IdleMode mode) {
    if (std::exchange(idleMode_, mode) != mode)
        dispatchEvent(Event(IDLE_MODE_CHANGED));
}

void Application::setActive(bool active) {
    if (std::exchange(active_, active) != active)
        dispatchEvent(Event(active ? ACTIVATE : DEACTIVATE));
}

void Application::backKeyPassed() {
    setActive(false);
    dispatchEvent(Event(SENT_TO_BACK));
}

void Application::close() {
    setActive(false);
    exit();
}

void Application::exit(int status) {
    if (exitStatus_)
        return;
    exitStatus_ = status;
    dispatchEvent(Event(EXITING));
}

} // namespace runtime
