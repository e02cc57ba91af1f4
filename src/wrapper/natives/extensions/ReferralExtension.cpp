/*
 * Answers questions about the install's referral through one shared native extension and keeps a
 * text log in memory. run() starts the extension and then has a ReferralTransmitter report to each
 * of two destinations; these call back into the getters and log() here.
 */
#include "wrapper/natives/extensions/ReferralExtension.h"

#include "runtime/core/Text.h"
#include "runtime/system/Descriptor.h"
#include "wrapper/natives/OptionalExtension.h"
#include "wrapper/natives/extensions/ReferralTransmitter.h"

namespace wrapper {

using namespace runtime;

namespace {

struct Extension : OptionalExtension {
    Extension() : OptionalExtension(ReferralExtension::EXTENSION_ID, "SampleExtension") {}
};

struct Log {
    bool enabled = false;
    std::vector<std::string> lines;
};

} // namespace

void ReferralExtension::run(const std::string& context) {
    if (!single<Extension>().context())
        return;
    // Comes before the transmitters, which ask the extension for the ids and the referral as soon
    // as they run.
    init();
    const std::string ownEndpoint = buildSetting("gameDataServer") + "/api/logInstall";
    const std::string partnerEndpoint = buildSetting("appebeeServer") + "/web_services/google_play_notification.php";
    // The first destination takes installs with any tag and must answer "true". The second takes
    // only installs with its own tag and may answer anything.
    ReferralTransmitter("kvr", context, ownEndpoint, "true").run();
    ReferralTransmitter("appebee", context, partnerEndpoint, "", "appebee").run();
}

void ReferralExtension::init() {
    single<Extension>().tryCall("init");
}

std::string ReferralExtension::getDeviceID() {
    return single<Extension>().textOr("getDeviceID", "x0000000-00000000", "x100000-00000000");
}

std::string ReferralExtension::getPackageName() {
    return single<Extension>().textOr("getPackageName", "unknown(1)", "unknown(2)");
}

std::string ReferralExtension::getReferralTag() {
    const Extension& extension = single<Extension>();
    if (!extension.context())
        return "";
    const auto tag = extension.tryCall("getReferralTag");
    // An answer that yields no text counts as no tag, while "unknown(2)" marks a failed call.
    return tag ? tag->toOptionalText().value_or("") : "unknown(2)";
}

Value ReferralExtension::getReferral() {
    const Extension& extension = single<Extension>();
    if (!extension.context())
        return false;
    const auto answer = extension.tryCall("getReferral");
    if (!answer || !answer->isList())
        return Value::Map{{"transmitted", "false"}};

    const Value::List& keysAndValues = answer->list();
    Value::Map referral;
    // Keys and values alternate in the list: "a", "1", "b", "2" becomes a=1 and b=2. A last key
    // without a value is dropped, and of equal keys the later one wins.
    for (std::size_t index = 0; index + 1 < keysAndValues.size(); index += 2)
        referral[keysAndValues[index].toText()] = keysAndValues[index + 1];
    return referral;
}

void ReferralExtension::setLoggingEnabled(bool enabled) {
    // Set whether or not the extension is there, since the log kept here does not need it.
    single<Log>().enabled = enabled;
    single<Extension>().tryCall("setLogging", {enabled});
}

void ReferralExtension::log(const Arguments& parts) {
    Log& log = single<Log>();
    if (!log.enabled)
        return;
    std::vector<std::string> texts;
    for (const Value& part : parts.values())
        texts.push_back(part.toText());
    log.lines.push_back(join(texts, " "));
}

std::string ReferralExtension::getLog(std::size_t truncateTo) {
    auto& lines = single<Log>().lines;
    // With 120 lines and a limit of 100 the oldest 20 are erased for good. The test also keeps the
    // end of the range from falling before the first line.
    if (lines.size() > truncateTo)
        lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(truncateTo));
    return join(lines, "\n");
}

} // namespace wrapper
