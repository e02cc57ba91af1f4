/*
 * Checks a sound file and cuts it down to its audio. The opening bytes choose the path: a WAV is
 * rebuilt from its format and data chunks alone, while an MP3 loses its leading tag and is walked
 * frame by frame up to its trailer. Both paths measure the length from the data found, and report
 * failure by the Error that reject() throws.
 */
#include "runtime/sound/SoundFile.h"

#include "runtime/core/Binary.h"
#include "runtime/core/Error.h"

#include <algorithm>
#include <array>
#include <optional>

namespace runtime {
namespace {

[[noreturn]] void reject(const std::string& reason) {
    throw Error("Bad sound: " + reason, ErrorId::Parse);
}

std::string_view section(std::string_view bytes, std::size_t start, std::size_t size) {
    // substr() alone would quietly shorten a piece that runs past the end.
    if (start + size > bytes.size())
        reject("it is cut short");
    return bytes.substr(start, size);
}

std::string_view findChunk(std::string_view wav, std::string_view name) {
    // The chunks begin after the 12 bytes of the RIFF header. The loop has no end of its own: when
    // the name is missing, section() rejects the file once the headers run out.
    for (std::size_t start = 12;;) {
        const std::string_view header = section(wav, start, 8);
        const std::size_t size = littleEndian(header.substr(4));
        if (header.starts_with(name))
            return section(wav, start + 8, size);
        // Chunks start at even places, so one of 5 bytes takes 8 + 5 + 1 = 14.
        start += 8 + size + size % 2;
    }
}

Bytes chunk(std::string_view name, std::string_view content) {
    return Bytes(name).append(littleEndianBytes(content.size(), 4)).append(content);
}

SoundFile checkWav(std::string_view wav) {
    constexpr std::uint32_t INTEGER = 1;
    constexpr std::uint32_t FLOAT = 3;
    constexpr std::uint32_t EXTENSIBLE = 0xFFFE;

    const std::string_view format = findChunk(wav, "fmt ");
    const auto field = [&](std::size_t start, std::size_t size) { return littleEndian(section(format, start, size)); };
    // The extensible format keeps the real coding in the first two bytes of its subformat, at 24.
    const std::uint32_t coding = field(field(0, 2) == EXTENSIBLE ? 24 : 0, 2);
    const std::uint32_t channels = field(2, 2);
    const std::uint32_t rate = field(4, 4);
    const std::uint32_t bits = field(14, 2);
    const bool readable =
        coding == INTEGER ? bits == 8 || bits == 16 || bits == 24 || bits == 32 : coding == FLOAT && bits == 32;
    if (!readable || channels < 1 || channels > 2 || rate < 4000 || rate > 192000)
        reject("its sample format is not supported");

    const std::uint32_t frameSize = channels * bits / 8;
    const std::string_view data = findChunk(wav, "data");
    // An incomplete last frame is dropped: 10 bytes of 16-bit stereo make 2 frames, and 8 bytes
    // are kept.
    const std::size_t frames = data.size() / frameSize;
    // The byte rate and frame size are computed, not copied, so they agree with the other fields
    // whatever the file said.
    const Bytes plainFormat = littleEndianBytes(coding, 2) + littleEndianBytes(channels, 2) +
                              littleEndianBytes(rate, 4) + littleEndianBytes(rate * frameSize, 4) +
                              littleEndianBytes(frameSize, 2) + littleEndianBytes(bits, 2);
    return {SoundFile::Format::Wav,
            chunk("RIFF", "WAVE" + chunk("fmt ", plainFormat) + chunk("data", data.substr(0, frames * frameSize))),
            1000.0 * static_cast<double>(frames) / rate};
}

// A frame's size in bytes, header included, and its playing time in milliseconds.
struct Mp3Frame {
    /// Nothing when no layer III frame begins here.
    static std::optional<Mp3Frame> at(std::string_view bytes) {
        constexpr std::array MPEG1_KILOBITS{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
        constexpr std::array MPEG2_KILOBITS{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
        // By version: 2.5, reserved, 2 and 1.
        constexpr int RATES[4][4]{{11025, 12000, 8000}, {}, {22050, 24000, 16000}, {44100, 48000, 32000}};
        // The mask leaves out the version bits, so layer III of each version matches.
        constexpr std::uint32_t SYNC_AND_LAYER = 0xFFE60000;
        constexpr std::uint32_t LAYER_III = 0xFFE20000;

        const std::uint32_t header = bigEndian(bytes.substr(0, 4));
        const std::uint32_t version = header >> 19 & 3;
        const bool mpeg1 = version == 3;
        const int kilobits = (mpeg1 ? MPEG1_KILOBITS : MPEG2_KILOBITS)[header >> 12 & 15];
        const int rate = RATES[version][header >> 10 & 3];
        // The zeros in the tables stand for bit rates and sample rates that give no frame size;
        // this also keeps the division below from dividing by 0.
        if ((header & SYNC_AND_LAYER) != LAYER_III || kilobits == 0 || rate == 0)
            return std::nullopt;
        const int samples = mpeg1 ? 1152 : 576;
        const std::size_t padding = header >> 9 & 1;
        // MPEG 1 at 128 kbit and 44100 Hz: 144 * 128000 / 44100 gives 417 bytes, 418 with padding,
        // and about 26.1 ms.
        return Mp3Frame{samples / 8 * kilobits * 1000 / rate + padding, 1000.0 * samples / rate};
    }

    std::size_t size;
    double length;
};

std::string_view withoutLeadingTag(std::string_view mp3) {
    if (!mp3.starts_with("ID3"))
        return mp3;
    std::size_t size = 0;
    // Each byte of the tag's size carries seven bits, so 0, 0, 2, 1 means 257.
    for (const char sevenBits : section(mp3, 6, 4))
        size = size << 7 | (sevenBits & 0x7F);
    // Searching on from the tag's end passes over any filling before the first frame. When nothing
    // is found, min() turns npos into the size, for an empty rest.
    return mp3.substr(std::min(mp3.find('\xFF', 10 + size), mp3.size()));
}

// An empty rest counts as well, which is how a file without a trailer passes.
bool isTrailer(std::string_view rest) {
    return rest.starts_with("TAG") || rest.starts_with("APETAGEX") || rest.starts_with("LYRICS") ||
           rest.find_first_not_of('\0') == std::string_view::npos;
}

/// What an encoder notes in the first frame about the number of those that follow; 0 when it notes nothing.
std::size_t announcedFrames(std::string_view mp3) {
    constexpr std::size_t END_OF_LATEST_MARK = 42;
    const std::string_view opening = mp3.substr(0, END_OF_LATEST_MARK);
    // npos is the largest value, so min() picks the mark that is present.
    const std::size_t mark = std::min(opening.find("Xing"), opening.find("Info"));
    // The lowest flag bit tells whether the count follows.
    const bool announced = mark != std::string_view::npos && (bigEndian(section(mp3, mark + 4, 4)) & 1) != 0;
    return announced ? bigEndian(section(mp3, mark + 8, 4)) : 0;
}

SoundFile checkMp3(std::string_view mp3) {
    const auto first = Mp3Frame::at(mp3);
    if (!first)
        reject("it is neither MP3 nor WAV");

    std::size_t end = 0;
    std::size_t frames = 0;
    // Only the duration has to stay the same, so the bit rate may vary from frame to frame.
    for (auto frame = first; frame && frame->length == first->length; frame = Mp3Frame::at(mp3.substr(end))) {
        end += section(mp3, end, frame->size).size();
        ++frames;
    }
    if (!isTrailer(mp3.substr(end)))
        reject("it is damaged");
    // A file cut exactly between two frames gets through the walk; only the announced number can
    // show the loss.
    if (frames < announcedFrames(mp3))
        reject("it is cut short");
    return {SoundFile::Format::Mp3, Bytes(mp3.substr(0, end)), static_cast<double>(frames) * first->length};
}

} // namespace

SoundFile SoundFile::check(std::string_view bytes) {
    return bytes.starts_with("RIFF") ? checkWav(bytes) : checkMp3(withoutLeadingTag(bytes));
}

} // namespace runtime
