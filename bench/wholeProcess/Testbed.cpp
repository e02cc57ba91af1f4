/*
 * Starts baseline programs in the game's environment and measures processes from outside. Windows
 * are judged by what the desktop shows, CPU time and memory by what the kernel counts, so the
 * measured programs need no code for it. Failed readings throw rather than pass as a figure.
 */
#include "bench/wholeProcess/Testbed.h"

#include "driver/Wait.h"

#include <unistd.h>

#include <ctime>
#include <fstream>

namespace bench {

using namespace runtime;
using namespace e2e;

std::unique_ptr<Process> Testbed::startBaseline(const std::string& program, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), support::buildDirectory() + "/bench/" + program);
    return std::make_unique<Process>(arguments, environment());
}

void Testbed::waitForPainting(const std::string& title) {
    const auto isPainted = [&] {
        const auto window = desktop.findWindow(title);
        // One pixel at the window's centre decides. A window that exists but has drawn nothing
        // there still counts as unpainted.
        return window && desktop.capture({window->centre().x, window->centre().y, 1, 1})->pixel(0, 0) != Desktop::BLANK;
    };
    waitUntil("the window " + title, isPainted, std::chrono::milliseconds(1));
}

std::vector<std::string> Testbed::unpackScene(int levelId) {
    std::vector<std::string> arguments;
    for (const auto& [picture, area, isObject] : shipped::picturesOf(levelId)) {
        // The list grows by three per picture, so the files are 0.png, 3.png, 6.png and so on,
        // without a clash.
        const std::string path = home.path() + "/" + std::to_string(arguments.size()) + ".png";
        support::writeFile(path, picture->encodePng());
        arguments.insert(arguments.end(), {path, toText(area.x), toText(area.y)});
    }
    return arguments;
}

double cpuSeconds(const Process& process) {
    clockid_t clock;
    timespec time;
    if (clock_getcpuclockid(process.id(), &clock) != 0 || clock_gettime(clock, &time) != 0)
        throw std::runtime_error("Cannot read a process's CPU time");
    return time.tv_sec + time.tv_nsec / 1e9;
}

double residentMebibytes(const Process& process) {
    double mappedPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/" + std::to_string(process.id()) + "/statm") >> mappedPages >> residentPages;
    // A file that cannot be opened or parsed leaves zero here.
    if (residentPages == 0)
        throw std::runtime_error("Cannot read a process's memory");
    // With pages of 4096 bytes, 25600 pages make 100 MiB.
    return residentPages * sysconf(_SC_PAGESIZE) / (1 << 20);
}

} // namespace bench
