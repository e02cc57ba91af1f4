#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace gamemodule {

using ActionArguments = std::vector<std::string>;
using OptionalArgument = std::optional<std::string>;

/// Code that an action runs. Its parameters say what it accepts: each std::string is required, each OptionalArgument
/// after those may be left out, and a last ActionArguments takes all the rest. Copies are the same handler.
class ActionHandler {
public:
    template <class F>
    requires(!std::is_same_v<F, ActionHandler>) ActionHandler(F code) { bind(std::function(std::move(code))); }

    /// Throws an Error when there are too few or too many arguments.
    void operator()(const ActionArguments& arguments) const;
    bool operator==(const ActionHandler&) const = default;

private:
    using Code = std::function<void(const ActionArguments&)>;

    template <class Wanted, class... Parameters>
    static constexpr std::size_t COUNT = (std::size_t{std::is_same_v<std::decay_t<Parameters>, Wanted>} + ... + 0);

    template <class Parameter>
    static Parameter pick(const ActionArguments& arguments, std::size_t index) {
        const bool given = index < arguments.size();
        if constexpr (std::is_same_v<Parameter, ActionArguments>)
            return given ? ActionArguments(arguments.begin() + index, arguments.end()) : ActionArguments();
        else if constexpr (std::is_same_v<Parameter, OptionalArgument>)
            return given ? OptionalArgument(arguments[index]) : std::nullopt;
        else
            return arguments[index];
    }

    template <class Result, class... Parameters>
    void bind(std::function<Result(Parameters...)> code) {
        constexpr std::size_t tails = COUNT<ActionArguments, Parameters...>;
        fewest_ = sizeof...(Parameters) - COUNT<OptionalArgument, Parameters...> - tails;
        most_ = tails > 0 ? std::numeric_limits<std::size_t>::max() : sizeof...(Parameters);
        code_ = spread(std::move(code), std::index_sequence_for<Parameters...>());
    }

    template <class Result, class... Parameters, std::size_t... INDEX>
    static std::shared_ptr<const Code> spread(std::function<Result(Parameters...)> code,
                                              std::index_sequence<INDEX...>) {
        return std::make_shared<const Code>([code = std::move(code)]([[maybe_unused]] const ActionArguments& given) {
            code(pick<std::decay_t<Parameters>>(given, INDEX)...);
        });
    }

    std::shared_ptr<const Code> code_;
    std::size_t fewest_ = 0;
    std::size_t most_ = 0;
};

} // namespace gamemodule
