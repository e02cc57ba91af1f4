/*
 * Connects the process to the desktop through Qt, gives an Application its real clock, folders,
 * sound and link opener, and runs the event loop that drives it. In run, one single-shot timer
 * stands between Qt and the scheduler: when it fires, the due work runs and the timer is set for
 * the next due time, and the scheduler's wake listener can set it anew in between. Stop signals
 * ask the application to close, and its exit event ends the loop.
 */
#include "runtime/system/Platform.h"

#include "runtime/core/Error.h"
#include "runtime/core/Random.h"
#include "runtime/core/time/Clock.h"
#include "runtime/core/time/Scheduler.h"
#include "runtime/sound/SoundDevice.h"
#include "runtime/system/posix/StopSignals.h"

#include <malloc.h>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace runtime {
namespace {

/// Nothing waits longer than this, whatever the scheduler says; it keeps the wait within a timer's range.
constexpr double LONGEST_WAIT = 60000;
constexpr std::chrono::seconds BETWEEN_TIDYINGS{2};

class SystemClock : public Clock {
public:
    SystemClock() { timer_.start(); }

    // In milliseconds since construction, with the fraction kept: 1500000 ns give 1.5.
    double elapsed() const override { return static_cast<double>(timer_.nsecsElapsed()) / 1e6; }
    std::int64_t wallTime() const override { return QDateTime::currentMSecsSinceEpoch(); }

private:
    QElapsedTimer timer_;
};

void writeErrorLine(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
}

void logToolkitMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // simplified() turns line breaks and runs of spaces into single spaces, so a message takes one
    // line.
    writeErrorLine("Qt: " + message.simplified().toStdString());
    // Left to the toolkit, a display that cannot be opened would end in an abort and a core dump.
    if (type == QtFatalMsg)
        std::_Exit(EXIT_FAILURE);
}

// A leading dash would make xdg-open read the link as an option. The result tells that the opener
// started, not that the link was opened.
bool openWithDesktop(const std::string& link) {
    if (link.empty() || link.starts_with('-'))
        return false;
    QProcess opener;
    opener.setProgram("xdg-open");
    opener.setArguments({QString::fromStdString(link)});
    opener.setStandardOutputFile(QProcess::nullDevice());
    opener.setStandardErrorFile(QProcess::nullDevice());
    return opener.startDetached();
}

std::string standardFolder(QStandardPaths::StandardLocation location) {
    return QStandardPaths::writableLocation(location).toStdString();
}

bool hasDesktop() {
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

} // namespace

/// The toolkit is shown none of the real arguments, which are the app's own.
struct Platform::Toolkit {
    // QApplication keeps references to the count and the argument array, so they are declared
    // before it and destroyed after it.
    std::string name = "tessaroon";
    std::array<char*, 2> arguments{name.data(), nullptr};
    int argumentCount = 1;
    QApplication application{argumentCount, arguments.data()};
};

Platform::Platform() {
    if (!hasDesktop())
        throw Error("There is no display to open a window on", ErrorId::NotFound);
    // Installed before the toolkit is made, so that messages from its constructor already come
    // this way.
    qInstallMessageHandler(logToolkitMessage);
    toolkit_ = std::make_unique<Toolkit>();
    QApplication::setQuitOnLastWindowClosed(false);
}

// Defined here because the unique_ptr can delete a Toolkit only where that type is complete.
Platform::~Platform() = default;

// Going up twice leaves the folder that holds the executable's own: /opt/app/bin/app leads to
// /opt/app, and the share folder is found below that.
std::string Platform::packageDirectory() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "tessaroon";
}

Application::Options Platform::surroundings(Descriptor descriptor) {
    // Must come before the descriptor is moved into the options, after which its id can no longer
    // be relied on.
    const std::string dataDirectory = standardFolder(QStandardPaths::GenericDataLocation) + "/" + descriptor.id;
    return {.descriptor = std::move(descriptor),
            .packageDirectories = {packageDirectory()},
            .dataDirectory = dataDirectory,
            .documentsDirectory = standardFolder(QStandardPaths::DocumentsLocation),
            .clock = std::make_shared<SystemClock>(),
            .random = std::make_shared<Random>(QRandomGenerator::system()->generate64()),
            .soundDevice = SoundDevice::open(),
            .linkOpener = openWithDesktop,
            .networkInterfaces = systemNetworkInterfaces,
            .deviceLogSink = writeErrorLine};
}

int Platform::run(Application& application) {
    Scheduler& scheduler = application.scheduler();
    QTimer alarm;
    alarm.setSingleShot(true);
    alarm.setTimerType(Qt::PreciseTimer);
    const auto setAlarm = [&] {
        // Rounding up keeps the alarm from going off before the work is due: 12.3 ms left become
        // 13. Overdue work gives a negative wait, which is clamped to 0.
        const double wait = std::ceil(scheduler.nextDue() - application.clock().elapsed());
        alarm.start(static_cast<int>(std::clamp(wait, 0.0, LONGEST_WAIT)));
    };
    QObject::connect(&alarm, &QTimer::timeout, [&] {
        scheduler.runDue();
        setAlarm();
    });

    // Decoding and transitions leave megabytes of free pages in the middle of the heap, which it would otherwise keep.
    QTimer tidying;
    QObject::connect(&tidying, &QTimer::timeout, [] { malloc_trim(0); });
    tidying.start(BETWEEN_TIDYINGS);

    // Declared before the notifier, so that the pipe is closed after the notifier has stopped
    // watching it.
    const StopSignals stopSignals;
    QSocketNotifier stopRequest(stopSignals.descriptor(), QSocketNotifier::Read);
    QObject::connect(&stopRequest, &QSocketNotifier::activated, [&] { application.close(); });
    const Handle exiting = application.addEventListener(Application::EXITING, [] { QCoreApplication::exit(); },
                                                        {.priority = std::numeric_limits<int>::max()});

    scheduler.setWakeListener(setAlarm);
    setAlarm();
    // Before exec, QCoreApplication::exit has no effect, so an application that has already exited
    // must not enter the loop.
    if (!application.exitStatus())
        QApplication::exec();
    // The listener refers to the timer and other locals of this call, so it has to go before they
    // do.
    scheduler.setWakeListener({});
    return application.exitStatus().value_or(EXIT_SUCCESS);
}

void Platform::processEvents() {
    QCoreApplication::processEvents();
    // processEvents leaves out deferred deletions. Without this call, objects given to deleteLater
    // would pile up for a caller that never enters the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace runtime
