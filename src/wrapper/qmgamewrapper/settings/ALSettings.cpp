/*
 * Turns the app descriptor into one shared state and answers lookups from it. Loading first
 * rewrites the XML text so that elements can be found by their plain names, then builds a fresh
 * state and moves it in as a whole. The getters read that same state, so loading has to come
 * before any lookup that matters.
 */
#include "wrapper/qmgamewrapper/settings/ALSettings.h"

#include "runtime/core/ClassDomain.h"
#include "runtime/core/Text.h"
#include "runtime/xml/XmlElement.h"

namespace wrapper {

using namespace runtime;

namespace {

struct State {
    // The transparent comparator lets find() take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> settings;
    std::string applicationId;
    std::string renderMode;
    std::string orientation;
    std::string version;
};

/// `part` is in lower case.
std::string replaceInAnyCase(std::string_view text, std::string_view part, std::string_view replacement) {
    // Positions found in the lower-case copy are used on the original text, which works only while
    // toLower() keeps the length unchanged.
    const std::string lower = toLower(text);
    std::string result;
    std::size_t done = 0;
    for (auto found = lower.find(part); found != std::string::npos; found = lower.find(part, done)) {
        result.append(text.substr(done, found - done)).append(replacement);
        // Continues behind the match, so replacements are not searched again. `part` must not be
        // empty, or the search would stop advancing.
        done = found + part.size();
    }
    return result.append(text.substr(done));
}

} // namespace

void ALSettings::loadXML(const XmlElement& descriptor) {
    const XmlElement root = stripXMLNamespaces(descriptor);
    // Built apart from the shared state, so an exception while reading leaves the earlier settings
    // in place.
    State state{
        .applicationId = trim(root.child("id").text()),
        .renderMode = trim(root.child("initialWindow").child("renderMode").text()),
        .orientation = trim(root.child("initialWindow").child("aspectRatio").text()),
        .version = trim(root.child("versionNumber").text()),
    };
    for (const XmlElement& entry : root.child("description").children("text"))
        state.settings[entry.attribute("lang")] = entry.text();
    // The getters return references into this object, so a text held by reference changes with
    // this assignment.
    single<State>() = std::move(state);
}

XmlElement ALSettings::stripXMLNamespaces(const XmlElement& descriptor) {
    std::string text = descriptor.toString();
    // The attribute name "xmlns:aaa" becomes "ns:aaa" and then "ns", and an element "aaa:id"
    // becomes "id". The replacements run over the whole serialized text, so they reach values as
    // well as names.
    text = replaceInAnyCase(text, "xmlns", "ns");
    text = replaceInAnyCase(text, "ns:aaa", "ns");
    text = replaceInAnyCase(text, "aaa:", "");
    return XmlElement::parse(text);
}

std::optional<std::string> ALSettings::getSetting(std::string_view key) {
    const auto& settings = single<State>().settings;
    const auto found = settings.find(key);
    return found == settings.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> ALSettings::getSubSetting(std::string_view key, std::string_view sub) {
    for (const std::string& pair : split(getSetting(key).value_or(""), ";")) {
        const auto fields = split(pair, ",");
        // With "a,1;b,2;a,3" the name "a" gives "1". A matching pair without a comma gives nothing
        // and ends the search, even if a later pair of that name has a value.
        if (fields[0] == sub)
            return fields.size() > 1 ? std::optional(fields[1]) : std::nullopt;
    }
    return std::nullopt;
}

const std::string& ALSettings::applicationId() {
    return single<State>().applicationId;
}

const std::string& ALSettings::renderMode() {
    return single<State>().renderMode;
}

const std::string& ALSettings::orientation() {
    return single<State>().orientation;
}

const std::string& ALSettings::version() {
    return single<State>().version;
}

} // namespace wrapper
