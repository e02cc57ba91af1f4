#pragma once

#include "runtime/core/InstanceRegistry.h"
#include "runtime/core/events/EventDispatcher.h"
#include "runtime/modules/Program.h"
#include "runtime/net/NetworkInterface.h"
#include "runtime/system/Descriptor.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

class Clock;
class NativeExtension;
class Random;
class Scheduler;
class SoundDevice;
class Stage;

class InvokeEvent : public Event {
public:
    static constexpr EventType<InvokeEvent> INVOKE{"invoke"};

    explicit InvokeEvent(std::vector<std::string> arguments) : Event(INVOKE), arguments(std::move(arguments)) {}

    std::vector<std::string> arguments;
};

enum class IdleMode { Normal, KeepAwake };

/// The running app: the only object outside a class domain that holds state. One exists at a time.
/// Besides its own events it hears every KeyEvent before the stage does.
class Application : public EventDispatcher {
public:
    static constexpr EventType<Event> ACTIVATE{"activate"};
    static constexpr EventType<Event> DEACTIVATE{"deactivate"};
    static constexpr EventType<Event> EXITING{"exiting"};
    /// The back key was left to the system; the main window answers by minimising itself.
    static constexpr EventType<Event> SENT_TO_BACK{"sentToBack"};
    static constexpr EventType<Event> IDLE_MODE_CHANGED{"idleModeChanged"};

    /// Everything that the app takes from its surroundings.
    struct Options {
        Descriptor descriptor;
        /// Where packaged files are looked for, in order.
        std::vector<std::string> packageDirectories;
        /// This application's own folder, which holds "storage" and "stores".
        std::string dataDirectory;
        std::string documentsDirectory;
        std::vector<std::string> invocationArguments;

        std::map<std::string, Program, std::less<>> programs;
        std::map<std::string, std::shared_ptr<NativeExtension>, std::less<>> extensions;

        std::shared_ptr<Clock> clock;
        std::shared_ptr<Random> random;
        std::shared_ptr<SoundDevice> soundDevice;
        /// Gives false when the link cannot be handed on.
        std::function<bool(const std::string& link)> linkOpener;
        std::function<std::vector<NetworkInterface>()> networkInterfaces;
        std::function<void(const std::string& line)> deviceLogSink;
        std::function<void(const std::string& line)> traceSink;
    };

    /// Makes the main stage and the app's own class domain. InvokeEvent::INVOKE follows as the first event.
    explicit Application(Options options);
    ~Application() override;

    static Application& current();
    static bool exists();

    const Options& options() const { return options_; }
    const Descriptor& descriptor() const { return options_.descriptor; }
    const Clock& clock() const { return *options_.clock; }
    Random& random() const { return *options_.random; }
    Scheduler& scheduler() const { return *scheduler_; }
    Stage& stage() const { return *stage_; }
    ClassDomain& domain() const { return *domain_; }

    /// State of the runtime itself that all class domains share, made at its first use.
    template <class T>
    T& facility() {
        return facilities_.get<T>();
    }

    void addProgram(const std::string& name, Program program);
    void addExtension(const std::string& id, std::shared_ptr<NativeExtension> extension);
    /// Empty, or null, when this build has none of that name.
    Program findProgram(std::string_view name) const;
    std::shared_ptr<NativeExtension> findExtension(std::string_view id) const;

    /// Hands the text unchanged to the system's browser, store or mail app. Throws an Error when that is refused, and
    /// without asking the system when its scheme, in any case, is not one of the web, mail or a store that the app's
    /// links use, which the device log names.
    void openLink(const std::string& link) const;
    std::vector<NetworkInterface> networkInterfaces() const;

    IdleMode idleMode() const { return idleMode_; }
    void setIdleMode(IdleMode mode);

    /// True at first. Each change sends ACTIVATE or DEACTIVATE.
    bool active() const { return active_; }
    void setActive(bool active);
    /// The system's answer to a back key that nobody has taken.
    void backKeyPassed();
    /// The system's way of ending the app: it is deactivated, so that it can save, and then exits.
    void close();
    /// Sends EXITING, once; the event loop ends when the current event has.
    void exit(int status = 0);
    std::optional<int> exitStatus() const { return exitStatus_; }

private:
    friend class ClassDomain;

    Options options_;
    std::unique_ptr<Scheduler> scheduler_;
    InstanceRegistry facilities_;
    std::shared_ptr<ClassDomain> domain_;
    ClassDomain* currentDomain_ = nullptr;
    std::shared_ptr<Stage> stage_;
    IdleMode idleMode_ = IdleMode::Normal;
    bool active_ = true;
    std::optional<int> exitStatus_;
};

} // namespace runtime
