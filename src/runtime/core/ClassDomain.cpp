/*
 * Lets a module's single objects, exported classes and running work be stopped and destroyed
 * together. Code enters through run(), which makes the domain current, or through runGuarded(),
 * which also reports uncaught errors. Unloading takes two steps: stop() cancels work and withdraws
 * exports at once, while destroyObjects() waits for the current event to end, as the module's code
 * may still be on the stack.
 */
#include "runtime/core/ClassDomain.h"

#include "runtime/core/Error.h"
#include "runtime/core/Handle.h"
#include "runtime/core/time/Scheduler.h"
#include "runtime/system/Application.h"
#include "runtime/system/Log.h"

namespace runtime {

/// Makes a domain current for a scope.
class ClassDomain::Entry {
public:
    // Keeps the domain it displaces, so nested entries restore each other in reverse order, even
    // when an exception leaves the scope.
    explicit Entry(ClassDomain& domain) : left_(std::exchange(Application::current().currentDomain_, &domain)) {}
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
    ~Entry() { Application::current().currentDomain_ = left_; }

private:
    ClassDomain* left_;
};

ClassDomain::ClassDomain(std::shared_ptr<ClassDomain> host) : host_(std::move(host)) {}

// Both steps can be repeated, so a domain already emptied by unload() passes through them without
// effect.
ClassDomain::~ClassDomain() {
    stop();
    destroyObjects();
}

ClassDomain& ClassDomain::current() {
    return *Application::current().currentDomain_;
}

void ClassDomain::exportClass(const std::string& fullName, std::shared_ptr<Object> definition) {
    if (host_)
        host_->exportClass(fullName, definition);
    classes_[fullName] = std::move(definition);
}

std::shared_ptr<Object> ClassDomain::findClass(std::string_view fullName) const {
    // The domain's own class hides a host's class of the same name.
    if (const auto found = classes_.find(fullName); found != classes_.end())
        return found->second;
    return host_ ? host_->findClass(fullName) : nullptr;
}

bool ClassDomain::run(const std::function<void()>& code) {
    if (unloaded_)
        return false;

    // The code may release the last other reference to this domain.
    const auto keepAlive = shared_from_this();
    const ClassDomain& caller = current();
    const bool callerWasLoaded = !caller.unloaded_;
    bool finished = false;
    try {
        const Entry entry(*this);
        code();
        finished = true;
    } catch (const DomainUnloaded&) {
        // The unloaded code has been left; what remains to decide is whether the caller may go on.
    }
    // If A runs B and B's code unloads A, the unwind starts again here to leave A's frames too. If
    // B unloads only itself, A just gets false.
    if (callerWasLoaded && caller.unloaded_)
        throw DomainUnloaded{};
    return finished;
}

bool ClassDomain::runGuarded(const std::function<void()>& code) {
    const auto keepAlive = shared_from_this();
    try {
        return run(code);
    } catch (const DomainUnloaded&) {
        throw;
    } catch (...) {
        reportUncaught(Error::caught());
        return false;
    }
}

void ClassDomain::setUncaughtErrorListener(std::function<void(const Error&)> listener) {
    uncaughtErrorListener_ = std::move(listener);
}

void ClassDomain::reportUncaught(const Error& error) {
    // The copy lets the listener replace itself while it runs.
    if (const auto listener = uncaughtErrorListener_)
        listener(error);
    else
        deviceLog("Runtime", "Uncaught error: " + error.message() + " (" + error.location() + ")");
}

void ClassDomain::retain(std::shared_ptr<void> object) {
    retained_.push_back(std::move(object));
}

void ClassDomain::track(const std::shared_ptr<Registration>& work) {
    if (unloaded_) {
        work->cancel();
        return;
    }
    // Sweeping only when the list would grow keeps the cost of an addition constant on average.
    if (work_.size() == work_.capacity()) {
        std::erase_if(work_, [](const auto& tracked) { return tracked.expired(); });
        // With 8 entries filling a capacity of 8 and 3 of them expired, 5 remain and room is made
        // for 10.
        work_.reserve(2 * work_.size());
    }
    work_.push_back(work);
}

void ClassDomain::unload() {
    if (unloaded_)
        return;
    stop();
    Application::current().scheduler().afterEvent([domain = shared_from_this()] { domain->destroyObjects(); });
}

void ClassDomain::stop() {
    // Set before the cancelling, so that work tracked meanwhile is cancelled by track() and not
    // added.
    unloaded_ = true;
    for (const auto& tracked : std::exchange(work_, {})) {
        if (const auto work = tracked.lock())
            work->cancel();
    }
    if (host_) {
        for (const auto& [name, definition] : classes_) {
            // Leaves the entry alone if another definition has since taken the name at the host.
            if (host_->findClass(name) == definition)
                host_->classes_.erase(name);
        }
    }
}

void ClassDomain::destroyObjects() {
    // Destructors that call single() or current() must reach this domain.
    const Entry entry(*this);
    // Destroys the newest first. Each object leaves the list before it dies, so its destructor may
    // retain another, which the loop then handles.
    while (!retained_.empty()) {
        const auto last = std::move(retained_.back());
        retained_.pop_back();
    }
    classes_.clear();
    singles_.clear();
}

} // namespace runtime
