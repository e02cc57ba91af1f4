#pragma once

#include <memory>
#include <vector>

namespace runtime {

/// The state behind a Handle. A facility derives from it, keeps a weak pointer and skips it once it is inactive.
class Registration {
public:
    Registration() = default;
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    virtual ~Registration() = default;

    bool active() const { return active_; }
    void cancel();
    /// Marks work that has ended by itself.
    void finish() { active_ = false; }

private:
    /// Releases what the work holds outside this object. Runs at most once, and never after finish().
    virtual void onCancel() {}

    bool active_ = true;
};

/// Owns a listener, timer, tween or request. The work is cancelled when the handle is destroyed or assigned to, and
/// when the class domain that started it is unloaded. Doing so from inside the work's own callback is safe.
class [[nodiscard]] Handle {
public:
    Handle() = default;
    explicit Handle(std::shared_ptr<Registration> registration);
    Handle(Handle&&) noexcept = default;
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    bool active() const { return registration_ && registration_->active(); }
    void cancel();
    /// Hands the work to the current class domain. For work without an owner, whose callbacks refer only to what
    /// lives as long as the domain.
    void detach();

private:
    std::shared_ptr<Registration> registration_;
};

/// Any number of handles with one owner. Those whose work has ended are dropped as new ones come.
class HandleSet {
public:
    HandleSet& operator+=(Handle handle);
    void clear();

private:
    std::vector<Handle> handles_;
};

} // namespace runtime
