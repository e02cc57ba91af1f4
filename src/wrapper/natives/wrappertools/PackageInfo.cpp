#include "wrapper/natives/wrappertools/PackageInfo.h"

#include "runtime/core/Text.h"

namespace wrapper {

using namespace runtime;

PackageInfo PackageInfo::parseFromTabbedRow(std::string_view row) {
    const auto fields = split(row, "\t");
    return {fields[0], fields.size() > 1 ? fields[1] : ""};
}

} // namespace wrapper
