#pragma once

#include <cstdint>
#include <utility>

namespace runtime {

/// Grows with everything that may alter what any stage shows, so that a frame in which it has not grown needs no look
/// at the tree. Growing in vain costs that look, and no repaint.
std::uint64_t displayRevision();
void noteDisplayChange();

/// For a setter that may be given the same value on every frame.
template <class T>
void changeDisplayed(T& property, T value) {
    if (property == value)
        return;
    property = std::move(value);
    noteDisplayChange();
}

} // namespace runtime
