#include "support/Fixtures.h"

#include "runtime/imaging/Picture.h"
#include "runtime/xml/XmlElement.h"
#include "support/Paths.h"

#include <zip.h>

#include <cmath>
#include <stdexcept>

namespace support {

using namespace runtime;

namespace {

Bytes littleEndian(std::uint32_t number, int byteCount) {
    Bytes bytes;
    for (int index = 0; index < byteCount; ++index)
        bytes += static_cast<char>(number >> (8 * index));
    return bytes;
}

} // namespace

Bytes pngBytes(int width, int height, Argb color) {
    return Picture::create(width, height, true, color)->encodePng();
}

Bytes wavBytes(double milliseconds) {
    constexpr int RATE = 44100;
    Bytes samples;
    for (int index = 0; index < std::lround(milliseconds * RATE / 1000); ++index)
        samples += littleEndian(static_cast<std::uint32_t>(std::lround(1000 * std::sin(index / 16.0))), 2);

    const auto size = static_cast<std::uint32_t>(samples.size());
    const Bytes monoFormat = littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(RATE, 4) +
                             littleEndian(2 * RATE, 4) + littleEndian(2, 2) + littleEndian(16, 2);
    return "RIFF" + littleEndian(36 + size, 4) + "WAVEfmt " + littleEndian(16, 4) + monoFormat + "data" +
           littleEndian(size, 4) + samples;
}

Bytes zipBytes(const std::vector<std::pair<std::string, Bytes>>& entries) {
    const TemporaryDirectory folder;
    const std::string path = folder.path() + "/archive.zip";
    zip_t* const archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : entries)
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0),
                     ZIP_FL_OVERWRITE);
    if (zip_close(archive) != 0)
        throw std::runtime_error("Cannot write " + path);
    return readFile(path);
}

ModuleBuilder& ModuleBuilder::set(const std::string& attribute, const std::string& value) {
    header_.emplace_back(attribute, value);
    return *this;
}

ModuleBuilder& ModuleBuilder::asset(const std::string& name, const std::string& kind, Bytes bytes) {
    assets_.push_back({name, kind, std::move(bytes)});
    return *this;
}

ModuleBuilder& ModuleBuilder::picture(const std::string& name, int width, int height, Argb color) {
    return asset(name, "picture", pngBytes(width, height, color));
}

ModuleBuilder& ModuleBuilder::sound(const std::string& name, double milliseconds) {
    return asset(name, "sound", wavBytes(milliseconds));
}

ModuleBuilder& ModuleBuilder::data(const std::string& name, Bytes bytes) {
    return asset(name, "data", std::move(bytes));
}

ModuleBuilder& ModuleBuilder::display(std::string xml) {
    display_ = std::move(xml);
    return *this;
}

Bytes ModuleBuilder::bytes() const {
    XmlElement module =
        XmlElement::parse(R"(<module width="600" height="1024" frameRate="30" root="Root">)" + display_ + "</module>");
    for (const auto& [attribute, value] : header_)
        module.setAttribute(attribute, value);

    std::vector<std::pair<std::string, Bytes>> entries;
    XmlElement list = assets_.empty() ? XmlElement() : module.appendChild("assets");
    for (const Asset& asset : assets_) {
        entries.emplace_back(std::to_string(entries.size()), asset.bytes);
        XmlElement element = list.appendChild("asset");
        element.setAttribute("name", asset.name);
        element.setAttribute("kind", asset.kind);
        element.setAttribute("entry", entries.back().first);
    }
    entries.emplace_back("module.xml", module.toString());
    return zipBytes(entries);
}

} // namespace support
