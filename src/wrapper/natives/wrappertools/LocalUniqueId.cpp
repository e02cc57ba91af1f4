#include "wrapper/natives/wrappertools/LocalUniqueId.h"

#include "runtime/core/Random.h"
#include "runtime/storage/Directory.h"
#include "runtime/system/Application.h"

namespace wrapper {

using namespace runtime;

namespace {

constexpr char FILE_NAME[] = ".uniqid";
constexpr std::size_t SHORTEST_STORED_ID = 3;
constexpr std::size_t SHORTEST_NEW_ID = 128;

std::string randomId() {
    std::string id;
    while (id.size() < SHORTEST_NEW_ID)
        id += replaceFirst(toText(randomBetween(0, 0x1p32)), ".", "-");
    return id;
}

} // namespace

std::string localUniqueId() {
    for (const NetworkInterface& candidate : Application::current().networkInterfaces()) {
        // A tunnel has no address, and would give every device that uses one the same id.
        if (candidate.active && !candidate.hasParent && !candidate.hardwareAddress.empty())
            return candidate.hardwareAddress;
    }

    const Directory storage = Directory::storage();
    std::string id = storage.exists(FILE_NAME) ? storage.read(FILE_NAME) : "";
    if (characterCount(id) < SHORTEST_STORED_ID) {
        id = randomId();
        storage.write(FILE_NAME, id);
    }
    return id;
}

} // namespace wrapper
