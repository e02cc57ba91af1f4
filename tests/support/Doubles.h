#pragma once

#include "runtime/core/Random.h"
#include "runtime/core/time/Clock.h"
#include "runtime/sound/SoundDevice.h"

#include <deque>
#include <utility>
#include <vector>

namespace support {

class ManualClock : public runtime::Clock {
public:
    static constexpr std::int64_t START_OF_RUN = 1'700'000'000'000;

    double elapsed() const override { return now; }
    std::int64_t wallTime() const override { return START_OF_RUN + static_cast<std::int64_t>(now); }

    double now = 0;
};

/// Gives the queued numbers first, then those of its seed.
class ScriptedRandom : public runtime::Random {
public:
    using Random::Random;

    double next() override {
        if (queued.empty())
            return Random::next();
        const double number = queued.front();
        queued.pop_front();
        return number;
    }

    std::deque<double> queued;
};

class RecordingSoundDevice : public runtime::SoundDevice {
public:
    struct Playing {
        runtime::SoundPtr sound;
        double offset = 0;
        int times = 1;
        double volume = 1;
        bool stopped = false;
    };

    std::optional<Voice> start(const runtime::SoundPtr& sound, double offset, int times, double volume) override {
        if (full)
            return std::nullopt;
        started.push_back({sound, offset, times, volume});
        return static_cast<Voice>(started.size() - 1);
    }
    void setVolume(Voice voice, double volume) override { started.at(voice).volume = volume; }
    void stop(Voice voice) override { started.at(voice).stopped = true; }

    std::vector<Playing> audible() const {
        auto playing = started;
        std::erase_if(playing, [](const Playing& entry) { return entry.stopped; });
        return playing;
    }

    /// Everything that was ever started, in order.
    std::vector<Playing> started;
    /// On, no voice is free.
    bool full = false;
};

} // namespace support
