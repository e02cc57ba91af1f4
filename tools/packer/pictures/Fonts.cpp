/*
 * Replaces the process's fontconfig setup with one that holds a fixed list of fonts. install()
 * adds the Liberation files straight from their system folder, while the web fonts are first
 * turned from WOFF into TrueType files in a temporary folder. That folder lives as long as the
 * Fonts object, which must therefore outlast the drawing of text. The web fonts become
 * dependencies of the job; the Liberation fonts do not.
 */
#include "packer/pictures/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <QDataStream>
#include <QtEndian>
#include <array>
#include <bit>
#include <memory>
#include <stdexcept>

namespace packer {
namespace {

constexpr std::array webFonts{
    "node_modules/@fontsource/cinzel/files/cinzel-latin-400-normal.woff",
    "node_modules/@fontsource/cinzel/files/cinzel-latin-700-normal.woff",
    "node_modules/@fontsource/caprasimo/files/caprasimo-latin-400-normal.woff",
};
constexpr auto liberationFolder = "/usr/share/fonts/truetype/liberation2";
constexpr std::array liberationFonts{"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                                     "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf"};

QByteArray inflated(const QByteArray& stored, quint32 length) {
    // WOFF stores a table as it is when deflating would not shrink it, and equal lengths mark that
    // case.
    if (stored.size() == length)
        return stored;
    // qUncompress() expects the inflated length as four big-endian bytes before the zlib data.
    const quint32_be prefix(length);
    return qUncompress(QByteArray(reinterpret_cast<const char*>(&prefix), sizeof prefix) + stored);
}

/// A WOFF file is a TrueType file with each table deflated; the text shaper reads only the latter.
QByteArray trueTypeFromWoff(const QByteArray& woff) {
    quint32 signature = 0, flavour = 0, fileLength = 0;
    quint16 tableCount = 0;
    QDataStream in(woff);
    in >> signature >> flavour >> fileLength >> tableCount;
    // 14 bytes of the 44-byte WOFF header have been read; the table directory follows the rest.
    // QDataStream is big-endian by default, as both font formats are.
    in.skipRawData(30);

    QByteArray directory, tables;
    QDataStream out(&directory, QIODevice::WriteOnly);
    // The TrueType header's binary search fields: 13 tables give a range of 8 * 16 = 128, an
    // exponent of 3 and a remainder of 208 - 128 = 80.
    const quint16 searchRange = std::bit_floor(tableCount) * 16;
    out << flavour << tableCount << searchRange << quint16(std::bit_width(tableCount) - 1)
        << quint16(tableCount * 16 - searchRange);
    for (int table = 0; table < tableCount; ++table) {
        quint32 tag = 0, offset = 0, storedLength = 0, length = 0, checksum = 0;
        in >> tag >> offset >> storedLength >> length >> checksum;
        // Offsets count from the start of the file: a 12-byte header, 16 bytes for each directory
        // entry, then the tables so far. With 13 tables the first starts at 220.
        out << tag << checksum << quint32(12 + tableCount * 16 + tables.size()) << length;
        tables += inflated(woff.mid(offset, storedLength), length);
        // Pads to a multiple of four, as tables must start on one: 10 bytes get 2 more, 12 get
        // none.
        tables.append(-tables.size() & 3, '\0');
    }
    return directory + tables;
}

void addFont(FcConfig& config, const Path& file) {
    if (!FcConfigAppFontAddFile(&config, reinterpret_cast<const FcChar8*>(file.c_str())))
        throw std::runtime_error(file.string() + ": cannot be read as a font");
}

} // namespace

void Fonts::install() {
    // The folder doubles as the mark that installation has begun, so callers may call this for
    // each text they meet.
    if (folder_)
        return;
    folder_.emplace();
    // A newly created configuration knows none of the system's fonts. FcConfigSetCurrent() takes
    // its own reference, so this one can be dropped at the end.
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcConfigCreate(), FcConfigDestroy);
    for (const char* name : liberationFonts)
        addFont(*config, Path(liberationFolder) / name);
    for (const char* name : webFonts)
        addFont(*config, unpack(job_.dependOn(job_.contentPath(name))));
    FcConfigSetCurrent(config.get());
}

Path Fonts::unpack(const Path& woffFile) {
    const Path file = Path(folder_->path().toStdString()) / woffFile.filename().replace_extension(".ttf");
    writeFile(file, trueTypeFromWoff(QByteArray::fromStdString(readFile(woffFile))).toStdString());
    return file;
}

} // namespace packer
