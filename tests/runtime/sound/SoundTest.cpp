#include "runtime/sound/SoundChannel.h"
#include "support/AppTest.h"
#include "support/Fixtures.h"

namespace runtime {
namespace {

struct SoundTest : support::AppTest {
    SoundPtr second = Sound::decode(support::wavBytes(1000));
};

TEST_F(SoundTest, PositionAndCompletionFollowTheClock) {
    int completions = 0;
    SoundChannel channel = playSound(second, {.offset = 200, .times = 2, .onComplete = [&] { ++completions; }});
    advance(900);
    EXPECT_NEAR(channel.position(), 300, 1e-3);
    advance(701);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(sounds->audible().empty());

    channel = playSound(second, {.onComplete = [&] { ++completions; }});
    advance(400);
    channel.stop();
    advance(1000);
    EXPECT_NEAR(channel.position(), 400, 1e-3);
    EXPECT_EQ(completions, 1);
}

TEST_F(SoundTest, ADroppedChannelPlaysOnUnderTheGlobalVolumeButCallsNobody) {
    playSound(second, {.volume = 0.5, .onComplete = [] { ADD_FAILURE(); }});
    setGlobalVolume(0.5);
    EXPECT_EQ(sounds->audible().at(0).volume, 0.25);
    advance(1001);
    EXPECT_TRUE(sounds->audible().empty());
}

TEST_F(SoundTest, RefusesWhatIsNoSound) {
    const Bytes rubbish[] = {"", "OggS", "RIFF", Bytes(4000, '\xFF'), "ID3" + Bytes(100, 'x'), support::wavBytes(0)};
    for (const Bytes& bytes : rubbish)
        EXPECT_THROW(Sound::decode(bytes), Error) << bytes.size();
}

TEST_F(SoundTest, TheRealDeviceSharesOutItsVoices) {
    const auto device = SoundDevice::open();
    const SoundPtr music = Sound::decode(support::wavBytes(21000));
    EXPECT_NEAR(music->length(), 21000, 1);

    std::vector<SoundDevice::Voice> voices;
    for (const SoundPtr& sound : {music, music})
        voices.push_back(device->start(sound, 500, 1, 1).value());
    while (const auto voice = device->start(second, 10, 3, 1))
        voices.push_back(*voice);
    EXPECT_GT(voices.size(), 30U);

    device->stop(voices.back());
    EXPECT_EQ(device->start(second, 0, 1, 1), voices.back());
    for (const SoundDevice::Voice voice : voices)
        device->stop(voice);
}

} // namespace
} // namespace runtime
