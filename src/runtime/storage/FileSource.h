#pragma once

#include <string>
#include <string_view>

namespace runtime {

/// A packaged file and the address to load it from, which is that of a downloaded copy when one stands in for it.
class FileSource {
public:
    /// `packaged` names a packaged file, as fetch() takes it, and is also the address.
    explicit FileSource(std::string packaged);
    /// `address` is that of the copy, or `packaged` itself when there is none.
    FileSource(std::string packaged, std::string address);

    const std::string& address() const { return address_; }
    const std::string& packaged() const { return packaged_; }

    /// For a load from address() that failed. A copy gives way to the packaged file when the package has one: the
    /// device log names the copy and the reason, address() becomes the packaged file, and the result is true. Else
    /// nothing changes, and the failure is the caller's. So the packaged file is tried once, after the copy.
    bool giveWay(std::string_view reason);

private:
    std::string packaged_;
    std::string address_;
};

} // namespace runtime
