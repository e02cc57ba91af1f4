/*
 * Recognises a picture's format by its first bytes and refuses files that lack their proper end. A
 * PNG is rebuilt from the chunks needed for its pixels, while JPEG and GIF bytes are copied
 * unchanged. No pixels are decoded here.
 */
#include "runtime/imaging/PictureFile.h"

#include "runtime/core/Binary.h"
#include "runtime/core/Error.h"

#include <algorithm>
#include <array>

namespace runtime {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
/// The others change no pixel, and those with text unpack to megabytes each.
constexpr std::array NEEDED_PNG_CHUNKS{"IHDR"sv, "PLTE"sv, "tRNS"sv, "IDAT"sv, "IEND"sv};

constexpr std::string_view JPEG_SCAN = "\xFF\xDA";
/// A progressive picture has about ten, and each costs a pass over all its pixels.
constexpr int MAX_JPEG_SCANS = 200;

[[noreturn]] void rejectCut() {
    throw Error("The picture is cut short", ErrorId::Parse);
}

// The end must follow the last section, so an end mark earlier in the file does not count. Without
// such a section rfind() gives npos, the search from there finds nothing, and the file is
// rejected.
void requireEnd(std::string_view bytes, std::string_view lastSection, std::string_view end) {
    if (bytes.find(end, bytes.rfind(lastSection)) == std::string_view::npos)
        rejectCut();
}

PictureFile checkPng(std::string_view bytes) {
    constexpr std::size_t LENGTH_NAME_AND_CHECKSUM = 12;
    Bytes kept(PNG_SIGNATURE);
    bytes.remove_prefix(PNG_SIGNATURE.size());
    for (std::string_view name; name != "IEND";) {
        // A chunk is a 4-byte length, a 4-byte name, the data and a 4-byte checksum, so 100 bytes
        // of data take 112. The size is at least 12, which moves the loop on each time.
        const std::size_t size = LENGTH_NAME_AND_CHECKSUM + bigEndian(bytes.substr(0, 4));
        if (size > bytes.size())
            rejectCut();
        name = bytes.substr(4, 4);
        if (std::ranges::count(NEEDED_PNG_CHUNKS, name) != 0)
            kept += bytes.substr(0, size);
        bytes.remove_prefix(size);
    }
    return {"png", std::move(kept)};
}

PictureFile checkJpeg(std::string_view bytes) {
    requireEnd(bytes, JPEG_SCAN, "\xFF\xD9");
    int scans = 0;
    for (auto scan = bytes.find(JPEG_SCAN); scan != std::string_view::npos; scan = bytes.find(JPEG_SCAN, scan + 1)) {
        if (++scans > MAX_JPEG_SCANS)
            throw Error("The picture has too many scans", ErrorId::Parse);
    }
    return {"jpeg", Bytes(bytes)};
}

PictureFile checkGif(std::string_view bytes) {
    // The sv suffix keeps the leading zero byte; as a plain C string this would be empty and match
    // anywhere.
    requireEnd(bytes, ",", "\0;"sv);
    return {"gif", Bytes(bytes)};
}

} // namespace

PictureFile PictureFile::check(std::string_view bytes) {
    if (bytes.starts_with(PNG_SIGNATURE))
        return checkPng(bytes);
    if (bytes.starts_with("\xFF\xD8\xFF"))
        return checkJpeg(bytes);
    if (bytes.starts_with("GIF8"))
        return checkGif(bytes);
    throw Error("The data is no PNG, JPEG or GIF picture", ErrorId::Parse);
}

} // namespace runtime
