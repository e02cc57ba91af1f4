#pragma once

#include "runtime/core/Geometry.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

namespace runtime {

/// A 64-bit digest of everything that decides how something looks. The painter takes two things with one fingerprint
/// for the same, so no setter has to report a change, and setting or redrawing what is already shown costs nothing.
class Fingerprint {
public:
    template <class... Parts>
    Fingerprint& add(const Parts&... parts) {
        (mix(parts), ...);
        return *this;
    }

    std::uint64_t value() const { return value_; }
    bool operator==(const Fingerprint&) const = default;

private:
    template <class T>
    requires(std::is_integral_v<T> || std::is_enum_v<T>) void mix(T number) {
        value_ = (value_ ^ static_cast<std::uint64_t>(number)) * 0x9E3779B97F4A7C15;
        value_ = (value_ ^ (value_ >> 32)) * 0xD6E8FEB86659FD93 + 1;
        value_ ^= value_ >> 32;
    }
    void mix(double number) { mix(std::bit_cast<std::uint64_t>(number + 0.0)); }
    void mix(std::string_view text) { mix(std::hash<std::string_view>()(text)); }
    void mix(Fingerprint other) { mix(other.value_); }
    void mix(Point point) { add(point.x, point.y); }
    void mix(const Rect& rect) { add(rect.x, rect.y, rect.width, rect.height); }
    void mix(const Matrix& matrix) { add(matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty); }

    std::uint64_t value_ = 0x243F6A8885A308D3;
};

} // namespace runtime
