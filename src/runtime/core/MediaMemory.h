#pragma once

#include <cstddef>
#include <memory>

namespace runtime {

/// A share of the memory that the application allows its decoded pictures and sounds. Each file is bounded by itself;
/// this bounds a package of thousands of small files that each unfold to the limit.
class MediaMemory {
public:
    static constexpr std::size_t MAX_BYTES = 1 << 30;

    MediaMemory() = default;
    /// Throws an Error when that much is not left. The share is given back with its last copy.
    explicit MediaMemory(std::size_t bytes);

private:
    std::shared_ptr<void> share_;
};

} // namespace runtime
