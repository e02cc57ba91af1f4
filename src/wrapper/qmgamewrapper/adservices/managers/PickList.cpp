/*
 * Stores a weighted list of names as runs, a name with its number of copies, and draws from it as
 * if the copies were written out one after another.
 */
#include "wrapper/qmgamewrapper/adservices/managers/PickList.h"

#include "runtime/core/Error.h"
#include "runtime/core/Random.h"
#include "runtime/core/Text.h"
#include "runtime/core/values/Value.h"

#include <algorithm>
#include <cmath>

namespace wrapper {

using namespace runtime;

PickList::PickList(const Value& weights, const std::function<bool(const std::string&)>& counts) {
    if (!weights.isList())
        throw Error("The network weights are no list", ErrorId::WrongType);
    for (const Value& entry : weights.list()) {
        const std::string name = entry["network"].toText();
        const double weight = entry["weight"].toNumber();
        // Zero and negative weights are dropped, and so are names that the caller's test rejects.
        if (weight > 0 && counts(name)) {
            // Capped first, then rounded up: 0.2 gives 1 copy, 2.5 gives 3, and 250 gives 100.
            runs_.push_back({name, toUnsigned(std::ceil(std::min<double>(weight, MAX_WEIGHT)))});
            size_ += runs_.back().copies;
        }
    }
}

std::optional<std::string> PickList::draw() const {
    if (size_ == 0)
        return std::nullopt;
    auto run = runs_.begin();
    // Walks the runs until the position falls inside one. With a x3 and b x2, position 3 passes a,
    // becomes 0 and picks b. A position below size_ cannot run past the last run.
    for (std::size_t position = randomIndex(size_); position >= run->copies; ++run)
        position -= run->copies;
    return run->name;
}

std::string PickList::toString() const {
    std::vector<std::string> fields;
    for (const auto& [name, copies] : runs_)
        fields.push_back(name + " x" + std::to_string(copies));
    return join(fields, ",");
}

} // namespace wrapper
