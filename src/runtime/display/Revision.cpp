#include "runtime/display/Revision.h"

#include "runtime/system/Application.h"

namespace runtime {
namespace {

struct Revision {
    std::uint64_t number = 0;
};

} // namespace

std::uint64_t displayRevision() {
    return Application::current().facility<Revision>().number;
}

void noteDisplayChange() {
    // Display objects and pictures may outlive the application.
    if (Application::exists())
        ++Application::current().facility<Revision>().number;
}

} // namespace runtime
