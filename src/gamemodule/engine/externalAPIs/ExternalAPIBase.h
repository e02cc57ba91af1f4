#pragma once

#include <string>
#include <vector>

namespace gamemodule {

/// An adapter between the engine and one kind of host. It declines a question by giving the base's answer.
class ExternalAPIBase {
public:
    static constexpr double NO_NUMBER = -1;
    static constexpr char NO_PATH[] = "-1";
    static constexpr char NO_TRANSLATION[] = "";

    virtual ~ExternalAPIBase() = default;

    virtual void doAction(const std::string& /*command*/, const std::string& /*argument*/,
                          const std::vector<std::string>& /*further*/) {}
    virtual double random() { return NO_NUMBER; }
    virtual std::string resolveUpdatePath(const std::string& /*path*/) { return NO_PATH; }
    virtual std::string translateText(const std::string& /*text*/) { return NO_TRANSLATION; }
};

} // namespace gamemodule
