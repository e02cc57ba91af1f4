#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace runtime {
class Value;
}

namespace wrapper {

/// Network names, each as many times as its weight says, from which one is drawn.
class PickList {
public:
    static constexpr int MAX_WEIGHT = 100;

    PickList() = default;
    /// `weights` is a list of maps with a "network" and a "weight", which is rounded up. Throws an Error when it is no
    /// list.
    PickList(const runtime::Value& weights, const std::function<bool(const std::string& name)>& counts);

    std::size_t size() const { return size_; }
    /// Nothing from an empty list.
    std::optional<std::string> draw() const;
    /// Such as "admob x3,heyzap x100".
    std::string toString() const;

private:
    struct Run {
        std::string name;
        std::size_t copies;
    };

    std::vector<Run> runs_;
    std::size_t size_ = 0;
};

} // namespace wrapper
