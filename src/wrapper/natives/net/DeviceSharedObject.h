#pragma once

#include "runtime/core/events/EventDispatcher.h"
#include "runtime/core/values/Value.h"

#include <memory>
#include <string>
#include <string_view>

namespace runtime {
class LocalStore;
struct Request;
} // namespace runtime

namespace wrapper {

/// The device store: a map that belongs to the device, kept locally and mirrored to the device-store server. Keys that
/// begin with "s." or "s:" are the server's own and are never sent back.
class DeviceSharedObject : public runtime::EventDispatcher {
public:
    /// Follows every reply that was merged, also after EVENT_OFFLINE.
    static constexpr runtime::EventType<runtime::Event> EVENT_SYNCED{"dso_synced"};
    /// Comes at most once; in the desktop context during the construction, before anyone can listen.
    static constexpr runtime::EventType<runtime::Event> EVENT_OFFLINE{"dso_offline"};

    /// Makes the store that instance() gives.
    static DeviceSharedObject& prefetch(std::string deviceId, std::string packageName = {}, std::string context = {});
    /// Null before prefetch(), and so for good under setting "dso" "skip".
    static DeviceSharedObject* instance();

    /// The first store of a device id in this run fetches the server's values; later ones share its map.
    explicit DeviceSharedObject(std::string deviceId, std::string packageName = {}, std::string context = {});

    /// The live map. A write is neither saved nor sent by itself.
    runtime::Value::Map& data();
    /// Nothing for a key without a value.
    runtime::Value get(std::string_view key) const;
    runtime::Value getPackageNames() const;
    runtime::Value getServerSetting(std::string_view name) const;
    bool synced() const { return synced_; }
    bool offline() const { return offline_; }

    /// Sends the map and saves it. Gives "flushed" or "failed" for the saving; a desktop reserves no disk space.
    std::string flush(int minDiskSpace = 0);
    /// These two send the map without saving it.
    void setProperty(std::string_view name, runtime::Value value = {});
    void setDirty(std::string_view name);
    void close();
    /// Does nothing: the server would bring the values back.
    void clear() {}
    /// Both always throw an Error.
    [[noreturn]] void connect(const runtime::Value& connection, const runtime::Value& params = {});
    [[noreturn]] void send(const runtime::Arguments& arguments = {});

    /// Writes every key to the debug log.
    void dump() const;
    void dsoOffline();

private:
    void fetchFromServer();
    void transmit();
    void sendRequest(runtime::Request request);
    void handleReply(const std::string& text);
    void merge(const runtime::Value& reply);

    std::string duid_;
    std::string packageName_;
    std::string context_;
    std::shared_ptr<runtime::LocalStore> store_;
    bool synced_ = false;
    bool offline_ = false;
    runtime::Handle timeout_;
    runtime::HandleSet requests_;
};

} // namespace wrapper
