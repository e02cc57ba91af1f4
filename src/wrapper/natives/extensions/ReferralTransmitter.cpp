/*
 * Posts the install referral to one endpoint as a form and marks the destination in a local store
 * once the reply is accepted. run() stops early on that mark, gathers its data from
 * ReferralExtension, applies the tag filter and starts the request; handleReply() later judges the
 * answer. A refused reply sets no mark, so a later run() tries again.
 */
#include "wrapper/natives/extensions/ReferralTransmitter.h"

#include "runtime/net/Fetch.h"
#include "runtime/net/Url.h"
#include "runtime/storage/LocalStore.h"
#include "wrapper/natives/extensions/ReferralExtension.h"

namespace wrapper {

using namespace runtime;

namespace {

constexpr char MARKS_STORE[] = ".kvrtrans";

/// The servers decode the five fixed fields twice. This inner encoding spares five more marks than RFC 3986 does.
std::string encodeInner(std::string_view value) {
    std::string encoded = encodeUriComponent(value);
    // Encoding the mark itself gives the sequence to look for, so "%28" turns back into "(".
    for (const char* mark : {"!", "*", "'", "(", ")"})
        encoded = replaceAll(encoded, encodeUriComponent(mark), mark);
    return encoded;
}

std::string formOf(FormFields fields, const Value& referral) {
    // Only the fixed fields get the inner encoding: a blank becomes "%20" here and "%2520" in the
    // form. The referral entries are added after this loop and so are encoded once.
    for (auto& [name, value] : fields)
        value = encodeInner(value);
    // The prefix keeps the referral's own keys apart from the fixed field names. The value must be
    // a map, which getReferral() gives whenever the extension is present.
    for (const auto& [key, value] : referral.map())
        fields.emplace_back("ref_" + key, value.toText());
    return encodeForm(fields);
}

} // namespace

ReferralTransmitter::ReferralTransmitter(std::string destination, std::string context, std::string endpoint,
                                         std::string expectedResponse, std::string tagFilter)
    : expectedResponse_(std::move(expectedResponse)), destination_(std::move(destination)),
      endpoint_(std::move(endpoint)), tagFilter_(std::move(tagFilter)), context_(std::move(context)) {}

void ReferralTransmitter::run() const {
    ReferralExtension::log({"Running transmitter for", destination_});
    if (LocalStore::open(MARKS_STORE)->get(destination_) == true) {
        ReferralExtension::log({"Already transmitted succesfully"});
        return;
    }

    const std::string deviceId = ReferralExtension::getDeviceID();
    const std::string packageName = ReferralExtension::getPackageName();
    const Value referral = ReferralExtension::getReferral();
    std::string tag = ReferralExtension::getReferralTag();
    // The extension may give the word "null" for an install without a tag; cleared, it reaches
    // neither the filter nor the server.
    if (tag == "null")
        tag.clear();
    if (!tagFilter_.empty() && tag != tagFilter_) {
        ReferralExtension::log({"Referral tag mismatch:", tag, "vs", tagFilter_, "for", destination_});
        return;
    }

    FormFields fixedFields{
        {"package_name", packageName}, {"device_id", deviceId},
        {"referral_tag", tag},         {"referral_data", referral["raw_referrer"].toOptionalText().value_or("")},
        {"context", context_},
    };
    // The callback holds a copy of this object because run() is called on temporaries that are
    // gone before the reply arrives.
    fetch({.url = endpoint_, .method = Request::Method::Post, .body = formOf(std::move(fixedFields), referral)},
          {.onComplete = [*this](const Bytes& reply) { handleReply(reply); }})
        .detach();
}

void ReferralTransmitter::handleReply(const std::string& reply) const {
    // The whole reply must match exactly, so even a trailing line break would refuse it.
    if (!expectedResponse_.empty() && reply != expectedResponse_) {
        ReferralExtension::log({"Bad return from server for", destination_});
        return;
    }
    ReferralExtension::log({"Succesful storage for", destination_});
    const auto marks = LocalStore::open(MARKS_STORE);
    marks->set(destination_, true);
    // Written out at once, since a lost mark would have the install reported again.
    marks->flush();
}

} // namespace wrapper
