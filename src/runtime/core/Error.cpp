/*
 * Wraps whatever was thrown in one exception type with a message, id and source position, which
 * can be printed as a short path.
 */
#include "runtime/core/Error.h"

#include <string_view>

namespace runtime {

Error::Error(const std::string& message, ErrorId id, std::source_location where)
    : std::runtime_error(message), id_(id), where_(where) {}

Error Error::caught() {
    try {
        // Rethrows to learn the type; with nothing being handled, this ends the program.
        throw;
    } catch (const Error& error) {
        return error;
    } catch (const std::exception& error) {
        return Error(error.what(), ErrorId::General, {});
    } catch (...) {
        return Error("Unknown error", ErrorId::General, {});
    }
}

std::string Error::location() const {
    return describe(where_);
}

std::string describe(const std::source_location& where) {
    if (where.line() == 0)
        return "unknown";

    constexpr std::string_view SOURCE_FOLDER = "src/";
    std::string_view file = where.file_name();
    // The last match counts: "/src/app/src/core/A.cpp" becomes "core/A.cpp".
    if (const auto start = file.rfind(SOURCE_FOLDER); start != std::string_view::npos)
        file.remove_prefix(start + SOURCE_FOLDER.size());
    return std::string(file) + " on line " + std::to_string(where.line());
}

} // namespace runtime
