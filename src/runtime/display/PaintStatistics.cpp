/*
 * Looks up the counters among the running application's facilities, so that callers share them.
 */
#include "runtime/display/PaintStatistics.h"

#include "runtime/system/Application.h"

namespace runtime {

PaintStatistics& PaintStatistics::current() {
    return Application::current().facility<PaintStatistics>();
}

} // namespace runtime
