#include "runtime/core/MediaMemory.h"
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

TEST_F(SoundTest, RefusesCutFilesAndHeadersThatWouldCrashADecoder) {
    using namespace std::string_literals;
    const Bytes wav = support::wavBytes(100);
    // Silent frames of 1152 samples at 48 kHz; the first announces ten more.
    const Bytes frame = "\xFF\xFB\x14\xC0"s + Bytes(92, '\0');
    Bytes mp3 = Bytes(frame).replace(21, 12, "Xing\0\0\0\1\0\0\0\x0A"s);
    for (int count = 0; count < 10; ++count)
        mp3 += frame;
    EXPECT_NEAR(Sound::decode("ID3\3\0\0\0\0\0\2\xFF\xFB"s + mp3 + "TAG")->length(), 240, 25);

    const Bytes refused[] = {
        wav.substr(0, wav.size() - 2),          Bytes(wav).replace(22, 2, 2, '\0'), // no channels
        Bytes(wav).replace(24, 4, "\1\0\0\0"s),                                     // one sample a second
        mp3.substr(0, mp3.size() - 1),          mp3.substr(0, 5 * frame.size()),    mp3 + "rubbish" + frame,
    };
    for (const Bytes& bytes : refused)
        EXPECT_THROW(Sound::decode(bytes), Error) << &bytes - refused;

    const Bytes endlessLoops = "smpl\x24\0\0\0"s + Bytes(28, '\0') + "\xFF\xFF\xFF\x7F\0\0\0\0"s;
    EXPECT_NEAR(Sound::decode(support::wavBytes(21000).insert(36, endlessLoops))->length(), 21000, 1);
}

TEST_F(SoundTest, SoundsAndPicturesShareABoundOnTheirMemory) {
    second.reset();
    const Bytes png = support::pngBytes(200, 200, 0);
    const MediaMemory allButOne(MediaMemory::MAX_BYTES - 200000);
    auto picture = Picture::decode(png);
    EXPECT_THROW(Sound::decode(support::wavBytes(1000)), Error);
    picture.reset();
    second = Sound::decode(support::wavBytes(1000));
    EXPECT_THROW(Picture::decode(png), Error);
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
