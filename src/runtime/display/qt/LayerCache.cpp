/*
 * Stores layers by fingerprint and notes the frame in which each was last found or added. The byte
 * count follows additions and removals and limits new layers. Call endFrame after a frame's
 * lookups, since it treats what they did not touch as idle.
 */
#include "runtime/display/qt/LayerCache.h"

#include <algorithm>
#include <vector>

namespace runtime {
namespace {

constexpr qsizetype MOST_BYTES = 256 << 20;
constexpr qsizetype MOST_IDLE_BYTES = 1 << 20;
constexpr std::uint64_t LONGEST_IDLE_FRAMES = 60;

} // namespace

const Layer* LayerCache::find(Fingerprint fingerprint) {
    const auto found = entries_.find(fingerprint.value());
    if (found == entries_.end())
        return nullptr;
    found->second.lastFrame = frame_;
    return &found->second.layer;
}

// Under a fingerprint already present the first layer stays and the bytes are not counted again.
// References stay good while nested layers are added, as an unordered_map does not move its
// elements.
const Layer& LayerCache::keep(Fingerprint fingerprint, Layer layer) {
    const auto [entry, added] = entries_.try_emplace(fingerprint.value(), Entry{std::move(layer), frame_});
    if (added)
        bytes_ += entry->second.layer.image.sizeInBytes();
    return entry->second.layer;
}

bool LayerCache::hasRoomFor(std::int64_t pixels) const {
    return pixels <= (MOST_BYTES - bytes_) / qsizetype{sizeof(QRgb)};
}

void LayerCache::endFrame() {
    std::vector<decltype(entries_)::iterator> idle;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if (entry->second.lastFrame != frame_)
            idle.push_back(entry);
    }
    // Latest used first, so the oldest go once the sum passes the limit. Of three idle layers of
    // 400 KiB, the third makes 1200 and is dropped.
    std::ranges::sort(idle, std::greater(), [](auto entry) { return entry->second.lastFrame; });

    qsizetype idleBytes = 0;
    for (const auto entry : idle) {
        const qsizetype size = entry->second.layer.image.sizeInBytes();
        idleBytes += size;
        if (idleBytes > MOST_IDLE_BYTES || frame_ - entry->second.lastFrame > LONGEST_IDLE_FRAMES) {
            bytes_ -= size;
            entries_.erase(entry);
        }
    }
    ++frame_;
}

} // namespace runtime
