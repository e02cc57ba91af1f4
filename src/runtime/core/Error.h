#pragma once

#include <source_location>
#include <stdexcept>
#include <string>

namespace runtime {

/// The numbers by which logs and hosts tell kinds of error apart.
enum class ErrorId {
    General = 0,
    WrongType = 1,
    ArgumentCount = 2,
    InvalidArgument = 3,
    NotFound = 4,
    Parse = 5,
    InputOutput = 6,
    Security = 7,
    Native = 8,
};

/// What the runtime and the layers above it throw.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, ErrorId id = ErrorId::General,
                   std::source_location where = std::source_location::current());

    /// The exception that is being handled, whatever its type. Only valid inside a catch block.
    static Error caught();

    ErrorId id() const { return id_; }
    std::string message() const { return what(); }
    /// Where it was raised, in the form of describe(); "unknown" for a foreign exception.
    std::string location() const;

private:
    ErrorId id_;
    std::source_location where_;
};

/// "wrapper/apis/APICall.cpp on line 12", with the path taken below the source folder; "unknown" for no location.
std::string describe(const std::source_location& where);

} // namespace runtime
