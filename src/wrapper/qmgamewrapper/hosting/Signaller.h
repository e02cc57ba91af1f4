#pragma once

#include <functional>
#include <string>
#include <vector>

namespace wrapper {

/// Passes the name of each game command on, in the order of binding. Nothing is ever unbound.
class Signaller {
public:
    using Receiver = std::function<void(const std::string&)>;

    void bind(Receiver callback) { callbacks_.push_back(std::move(callback)); }
    void dispatch(const std::string& e) const {
        for (const Receiver& callback : std::vector(callbacks_))
            callback(e);
    }

private:
    std::vector<Receiver> callbacks_;
};

} // namespace wrapper
