#pragma once

#include "runtime/core/InstanceRegistry.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

class Error;
class Object;
class Registration;

/// Unwinds the code of a module that was unloaded during one of its own calls. It is deliberately no std::exception:
/// catch `const std::exception&` (never `...`) and it passes through to the edge of the domain.
struct DomainUnloaded {};

/// Owns what would otherwise be a program's globals: its single objects, the classes that it exports by name and its
/// running work. Every callback remembers the domain in which it was made and runs with that domain current.
class ClassDomain : public std::enable_shared_from_this<ClassDomain> {
public:
    /// A domain with a `host` sees the host's classes and exports its own to the host; without one it is sealed off.
    explicit ClassDomain(std::shared_ptr<ClassDomain> host = nullptr);
    ~ClassDomain();

    /// The domain whose code is running; outside any callback, the application's own.
    static ClassDomain& current();

    /// What a static accessor returns: this domain's T, default-constructed at its first use.
    template <class T>
    T& single() {
        return singles_.get<T>();
    }
    /// Null until single() or makeSingle() has finished constructing one.
    template <class T>
    T* findSingle() const {
        return singles_.find<T>();
    }
    template <class T, class... Args>
    T& makeSingle(Args&&... args) {
        return singles_.emplace<T>(std::forward<Args>(args)...);
    }

    void exportClass(const std::string& fullName, std::shared_ptr<Object> definition);
    /// Null when no class of that name is exported.
    std::shared_ptr<Object> findClass(std::string_view fullName) const;

    /// Runs `code` with this domain current, unless the domain is unloaded; exceptions pass to the caller. Gives false
    /// when the code did not run to its end. Throws DomainUnloaded when the code has unloaded the caller's domain.
    bool run(const std::function<void()>& code);
    /// As run(), for the start of an event: an exception ends the code and goes to reportUncaught().
    bool runGuarded(const std::function<void()>& code);

    /// Without a listener, uncaught errors are written to the device log.
    void setUncaughtErrorListener(std::function<void(const Error&)> listener);
    void reportUncaught(const Error& error);

    /// Keeps an object, such as a module's root, until the domain ends. These go before the single objects.
    void retain(std::shared_ptr<void> object);
    /// Has `work` cancelled when the domain is unloaded.
    void track(const std::shared_ptr<Registration>& work);

    /// Stops the domain's work at once and destroys its objects when the current event has ended.
    void unload();
    bool unloaded() const { return unloaded_; }

private:
    friend class Application;
    class Entry;

    void stop();
    void destroyObjects();

    std::shared_ptr<ClassDomain> host_;
    InstanceRegistry singles_;
    std::vector<std::shared_ptr<void>> retained_;
    std::map<std::string, std::shared_ptr<Object>, std::less<>> classes_;
    std::vector<std::weak_ptr<Registration>> work_;
    std::function<void(const Error&)> uncaughtErrorListener_;
    bool unloaded_ = false;
};

/// The current domain's T, made at its first use.
template <class T>
T& single() {
    return ClassDomain::current().single<T>();
}

} // namespace runtime
