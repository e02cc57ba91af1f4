#pragma once

#include <string>

namespace wrapper {

/// Posts the install referral to one destination, and remembers for good once that has accepted it.
class ReferralTransmitter {
public:
    /// Without an `expectedResponse` any reply counts as acceptance. With a `tagFilter` only installs that have exactly
    /// this referral tag are reported.
    ReferralTransmitter(std::string destination, std::string context, std::string endpoint,
                        std::string expectedResponse = {}, std::string tagFilter = {});

    /// Tries once. The request outlives this object.
    void run() const;

private:
    void handleReply(const std::string& reply) const;

    std::string expectedResponse_;
    std::string destination_;
    std::string endpoint_;
    std::string tagFilter_;
    std::string context_;
};

} // namespace wrapper
