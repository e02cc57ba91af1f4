#include "wrapper/natives/net/DeviceSharedObject.h"

#include "runtime/core/time/Scheduler.h"
#include "runtime/net/Fetch.h"
#include "runtime/storage/LocalStore.h"
#include "runtime/system/Descriptor.h"
#include "runtime/system/Log.h"
#include "runtime/xml/Json.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"

#include <algorithm>

namespace wrapper {

using namespace runtime;

namespace {

constexpr double FETCH_TIMEOUT = 20000;
constexpr char SERVER_SETTING_PREFIX[] = "s.";
constexpr char PACKAGE_NAMES_KEY[] = "s:packageNames";

struct FetchCache {
    std::map<std::string, std::shared_ptr<LocalStore>> storesByDeviceId;
};

bool belongsToServer(std::string_view key) {
    return key.starts_with(SERVER_SETTING_PREFIX) || key.starts_with("s:");
}

void logRequest(const Request& request) {
    constexpr char RULE[] = "|-----------------------";
    QMGameWrapper::textDebug(RULE);
    QMGameWrapper::textDebug("| DUMPING DSO REQUEST");
    QMGameWrapper::textDebug(RULE);
    QMGameWrapper::textDebug("| URI:     " + request.url);
    QMGameWrapper::textDebug(request.method == Request::Method::Get ? "| Method:  GET" : "| Method:  POST");
    QMGameWrapper::textDebug("| Headers: (" + std::to_string(request.headers.size()) + " total)");
    for (const auto& [name, value] : request.headers)
        QMGameWrapper::textDebug("|          " + name + ": " + value);
    QMGameWrapper::textDebug(RULE);
}

} // namespace

DeviceSharedObject& DeviceSharedObject::prefetch(std::string deviceId, std::string packageName, std::string context) {
    return ClassDomain::current().makeSingle<DeviceSharedObject>(std::move(deviceId), std::move(packageName),
                                                                 std::move(context));
}

DeviceSharedObject* DeviceSharedObject::instance() {
    return ClassDomain::current().findSingle<DeviceSharedObject>();
}

DeviceSharedObject::DeviceSharedObject(std::string deviceId, std::string packageName, std::string context)
    : duid_(std::move(deviceId)), packageName_(std::move(packageName)), context_(std::move(context)) {
    auto& cached = single<FetchCache>().storesByDeviceId[duid_];
    if (cached) {
        store_ = cached;
        return;
    }
    store_ = cached = LocalStore::open(duid_);
    fetchFromServer();
}

Value::Map& DeviceSharedObject::data() {
    return store_->data();
}

Value DeviceSharedObject::get(std::string_view key) const {
    return store_->get(key);
}

Value DeviceSharedObject::getPackageNames() const {
    return get(PACKAGE_NAMES_KEY);
}

Value DeviceSharedObject::getServerSetting(std::string_view name) const {
    return get(SERVER_SETTING_PREFIX + std::string(name));
}

std::string DeviceSharedObject::flush(int /*minDiskSpace*/) {
    transmit();
    return std::string(toText(store_->flush()));
}

void DeviceSharedObject::setProperty(std::string_view name, Value value) {
    store_->set(name, std::move(value));
    transmit();
}

void DeviceSharedObject::setDirty(std::string_view /*name*/) {
    transmit();
}

void DeviceSharedObject::close() {
    transmit();
    store_->close();
}

void DeviceSharedObject::connect(const Value& /*connection*/, const Value& /*params*/) {
    throw Error("connect() is unavailable for the DeviceSharedObject class");
}

void DeviceSharedObject::send(const Arguments& /*arguments*/) {
    throw Error("send() is unavailable for the DeviceSharedObject class");
}

void DeviceSharedObject::dump() const {
    QMGameWrapper::textDebug("Dump--------------");
    for (const auto& [key, value] : store_->data())
        QMGameWrapper::textDebug(key + ": " + value.toText());
}

void DeviceSharedObject::dsoOffline() {
    if (offline_)
        return;
    timeout_.cancel();
    offline_ = true;
    dispatchEvent(Event(EVENT_OFFLINE));
}

void DeviceSharedObject::fetchFromServer() {
    if (context_ == "desktop") {
        dsoOffline();
        return;
    }
    timeout_ = delayedCall(FETCH_TIMEOUT, [this] {
        QMGameWrapper::textDebug("Manual Timeout triggered.  DSO if offline.");
        dsoOffline();
    });
    sendRequest({.method = Request::Method::Get});
}

void DeviceSharedObject::transmit() {
    Value::Map plain = store_->data();
    std::erase_if(plain, [](const auto& entry) { return belongsToServer(entry.first); });
    sendRequest({.method = Request::Method::Post, .body = toJson(std::move(plain))});
}

void DeviceSharedObject::sendRequest(Request request) {
    request.url = buildSetting("deviceStoreServer") + "/";
    request.headers = {{"dso-duid", duid_}, {"dso-package", packageName_}, {"dso-ctx", context_}};
    logRequest(request);

    const auto onReply = [this](const Bytes& text) { handleReply(text); };
    const auto onError = [this](const Error& error) {
        const bool security = error.id() == ErrorId::Security;
        QMGameWrapper::textDebug((security ? "DSO: Security Error event:" : "DSO: IO Error event:") + error.message());
        dsoOffline();
    };
    requests_ += fetch(std::move(request), {onReply, onError});
}

void DeviceSharedObject::handleReply(const std::string& text) {
    timeout_.cancel();
    Value reply;
    try {
        reply = parseJson(text);
    } catch (const std::exception& error) {
        // Taken as a sync, a hotel's login page would have the start-up post its defaults over the server's values.
        trace(std::string("Error: ") + error.what());
        dsoOffline();
        return;
    }
    if (!reply["subObjects"].isMap()) {
        trace("API Error: " + text);
        return;
    }
    merge(reply);
    synced_ = true;
    store_->flush();
    dispatchEvent(Event(EVENT_SYNCED));
}

void DeviceSharedObject::merge(const Value& reply) {
    for (const auto& [key, value] : reply["subObjects"].map())
        store_->set(key, value);
    for (const auto& [name, value] : reply["serverSettings"].map())
        store_->set(SERVER_SETTING_PREFIX + name, value);

    const Value& names = reply["packageNames"];
    if (names.isNothing() || (names.isList() && std::ranges::all_of(names.list(), &Value::isText)))
        store_->set(PACKAGE_NAMES_KEY, names.list());
}

} // namespace wrapper
