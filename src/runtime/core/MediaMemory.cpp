/*
 * Charges decoded media to one counter per application and refuses what would exceed the limit.
 */
#include "runtime/core/MediaMemory.h"

#include "runtime/core/Error.h"
#include "runtime/system/Application.h"

namespace runtime {
namespace {

struct Account {
    /// Shared, because a picture may outlive the application.
    std::shared_ptr<std::size_t> taken = std::make_shared<std::size_t>(0);
};

} // namespace

MediaMemory::MediaMemory(std::size_t bytes) {
    const auto taken = Application::current().facility<Account>().taken;
    // Compared with the remainder, because adding first could overflow.
    if (bytes > MAX_BYTES - *taken)
        throw Error("The loaded pictures and sounds take too much memory", ErrorId::InvalidArgument);
    *taken += bytes;
    // A shared_ptr runs its deleter even for a null pointer, so the last copy returns the bytes.
    share_ = std::shared_ptr<void>(nullptr, [taken, bytes](void*) { *taken -= bytes; });
}

} // namespace runtime
