/*
 * Installs font files in Qt's font database and turns the font names that text uses into family
 * names known to Qt. Packaged and later registered fonts both pass through install, which yields
 * the family that families_ then holds under the name, and familyFor looks it up. The ids from Qt
 * are kept so that the destructor can take the fonts out again.
 */
#include "runtime/text/FontLibrary.h"

#include "runtime/core/Error.h"
#include "runtime/imaging/qt/Conversions.h"
#include "runtime/net/Fetch.h"
#include "runtime/system/Application.h"
#include "runtime/system/Log.h"
#include "runtime/xml/XmlElement.h"

#include <QFontDatabase>

namespace runtime {
namespace {

constexpr char LOG_TAG[] = "Fonts";
constexpr char FONT_FOLDER[] = "fonts/";
constexpr char FONT_LIST[] = "fonts/fonts.xml";
constexpr char DEVICE_FONT_NAME[] = "Arial";
constexpr char DEVICE_FONT_FAMILY[] = "Liberation Sans";

} // namespace

FontLibrary& FontLibrary::instance() {
    return Application::current().facility<FontLibrary>();
}

FontLibrary::FontLibrary() {
    try {
        for (const XmlElement& font : XmlElement::parse(readPackaged(FONT_LIST)).children("font"))
            loadPackagedFont(font.attribute("name"), FONT_FOLDER + font.attribute("file"));
    } catch (const Error& error) {
        deviceLog(LOG_TAG, error.message());
    }
}

FontLibrary::~FontLibrary() {
    for (const int id : fontIds_)
        QFontDatabase::removeApplicationFont(id);
}

std::string FontLibrary::registerFont(std::string_view bytes) {
    const std::string family = install(bytes);
    families_[family] = family;
    return family;
}

bool FontLibrary::hasFont(std::string_view name) const {
    return families_.contains(name);
}

std::string FontLibrary::familyFor(std::string_view name, bool embedded) const {
    // Without `embedded`, a name in the map gets the device family even if the system has a font
    // of that name.
    if (const auto found = families_.find(name); found != families_.end())
        return embedded ? found->second : DEVICE_FONT_FAMILY;
    return std::string(name != DEVICE_FONT_NAME && QFontDatabase::hasFamily(toQt(name)) ? name : DEVICE_FONT_FAMILY);
}

void FontLibrary::loadPackagedFont(const std::string& name, const std::string& path) {
    try {
        // emplace keeps the first font when the list gives a name twice, whereas registerFont
        // overwrites.
        families_.emplace(name, install(readPackaged(path)));
    } catch (const Error& error) {
        deviceLog(LOG_TAG, path + ": " + error.message());
    }
}

std::string FontLibrary::install(std::string_view bytes) {
    // A module that is loaded again brings the same fonts again.
    const std::size_t hash = std::hash<std::string_view>()(bytes);
    if (const auto found = installed_.find(hash); found != installed_.end())
        return found->second;

    const int id =
        QFontDatabase::addApplicationFontFromData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // Qt gives the id -1 for data it can't read, and no families for that id, so the one check
    // below covers both.
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        throw Error("The data is no font", ErrorId::Parse);
    fontIds_.push_back(id);
    return installed_[hash] = families.front().toStdString();
}

} // namespace runtime
