/*
 * Answers both time queries from the running application's clock, so they share one source.
 */
#include "runtime/core/time/Clock.h"

#include "runtime/system/Application.h"

namespace runtime {

double elapsedTime() {
    return Application::current().clock().elapsed();
}

std::int64_t wallTime() {
    return Application::current().clock().wallTime();
}

} // namespace runtime
