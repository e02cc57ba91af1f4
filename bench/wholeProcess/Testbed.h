#pragma once

#include "driver/RealAppTest.h"

namespace bench {

/// The real executable with its default descriptor, and the baseline programs, on one desktop with a new data folder.
class Testbed : public e2e::RealAppTest {
public:
    e2e::Process& game() { return *app; }

    /// In the game's surroundings. The window bears the program's name.
    std::unique_ptr<e2e::Process> startBaseline(const std::string& program, std::vector<std::string> arguments = {});
    /// Returns within about a millisecond of the window's first painting.
    void waitForPainting(const std::string& title);
    /// The arguments with which the repainting window shows a level's scene.
    std::vector<std::string> unpackScene(int levelId);

private:
    void TestBody() override {}
};

inline constexpr char EMPTY_WINDOW[] = "empty-window";
inline constexpr char REPAINTING_WINDOW[] = "repainting-window";

/// Of all the process's threads since it began, in the kernel too.
double cpuSeconds(const e2e::Process& process);
/// The resident set, shared libraries included.
double residentMebibytes(const e2e::Process& process);

} // namespace bench
