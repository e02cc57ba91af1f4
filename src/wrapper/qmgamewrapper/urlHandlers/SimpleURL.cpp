/*
 * Splits a link into protocol and rest, and joins them again without loss.
 */
#include "wrapper/qmgamewrapper/urlHandlers/SimpleURL.h"

namespace wrapper {

namespace {

constexpr std::string_view SEPARATOR = "://";

} // namespace

SimpleURL SimpleURL::parseString(std::string_view text) {
    const auto found = text.find(SEPARATOR);
    if (found == std::string_view::npos)
        return {std::nullopt, std::string(text)};
    return {std::string(text.substr(0, found)), std::string(text.substr(found + SEPARATOR.size()))};
}

std::string SimpleURL::toString() const {
    return protocol ? *protocol + std::string(SEPARATOR) + rest : rest;
}

} // namespace wrapper
