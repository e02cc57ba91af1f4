/*
 * Keeps named maps in memory and saves each as a JSON file in the "stores" folder. open() shares
 * one store per name through the Application, and a new store loads its file at once. Later
 * changes stay in memory until flush() converts them with toStored() and writes them; load()
 * reverses that with fromStored(). A file that fails to load sets damaged_, and flush() then moves
 * it aside before it writes.
 */
#include "runtime/storage/LocalStore.h"

#include "runtime/core/Error.h"
#include "runtime/net/Url.h"
#include "runtime/storage/Directory.h"
#include "runtime/system/Application.h"
#include "runtime/system/Log.h"
#include "runtime/xml/Json.h"

#include <cmath>

namespace runtime {
namespace {

constexpr char LOG_TAG[] = "LocalStore";

// JSON has no NaN or infinity, so they are stored as {"$number": "NaN"}. A real key that begins with "$" gets another.
constexpr char NUMBER_KEY[] = "$number";

// Holds a share of each store, so unsaved changes survive when all users let go of it, until
// close().
struct OpenStores {
    std::map<std::string, std::shared_ptr<LocalStore>, std::less<>> byName;
};

Directory storesDirectory() {
    return Directory(Application::current().options().dataDirectory + "/stores");
}

// Rebuilds one level of a list or map and calls `change` for each member, which leads back here
// for nested ones. Other values are returned as they are.
template <class ChangeKey>
Value changeMembers(const Value& value, Value (&change)(const Value&), ChangeKey changeKey) {
    if (value.isList()) {
        Value::List list;
        for (const Value& element : value.list())
            list.push_back(change(element));
        return list;
    }
    if (value.isMap()) {
        Value::Map map;
        for (const auto& [key, member] : value.map())
            map[changeKey(key)] = change(member);
        return map;
    }
    return value;
}

// The key "$a" is stored as "$$a". A real key "$number" thus becomes "$$number" and cannot be
// taken for a stored NaN or infinity.
Value toStored(const Value& value) {
    if (value.isNumber() && !std::isfinite(value.toNumber()))
        return Value::Map{{NUMBER_KEY, value.toText()}};
    return changeMembers(value, toStored,
                         [](const std::string& key) { return key.starts_with('$') ? "$" + key : key; });
}

// Undoes toStored(): "$$a" becomes "$a" again. The marker is tested first, while real keys still
// have their extra "$".
Value fromStored(const Value& value) {
    if (value.has(NUMBER_KEY))
        return value[NUMBER_KEY].toNumber();
    return changeMembers(value, fromStored,
                         [](const std::string& key) { return key.starts_with("$$") ? key.substr(1) : key; });
}

} // namespace

std::shared_ptr<LocalStore> LocalStore::open(std::string_view name) {
    // A new name gets a null entry here, which the reference then fills.
    auto& store = Application::current().facility<OpenStores>().byName[std::string(name)];
    if (!store)
        store.reset(new LocalStore(name));
    return store;
}

LocalStore::LocalStore(std::string_view name) : fileName_(encodeUriComponent(name) + ".json") {
    try {
        load();
    } catch (const Error& error) {
        deviceLog(LOG_TAG, fileName_ + " is damaged: " + error.message());
        damaged_ = true;
        // data_ is still empty, so this moves the damaged file aside and writes an empty store. If
        // the move fails, damaged_ stays set and the next flush tries again.
        flush();
    }
}

Value LocalStore::get(std::string_view key) const {
    const auto found = data_.find(key);
    return found == data_.end() ? Value() : found->second;
}

void LocalStore::set(std::string_view key, Value value) {
    data_[std::string(key)] = std::move(value);
}

LocalStore::FlushStatus LocalStore::flush() {
    try {
        // Moving aside throws when it fails, and so nothing is written over the damaged file.
        if (damaged_)
            setDamagedFileAside();
        const std::string text = toJson(toStored(data_));
        // What is too large or too deep to be read again must not replace what can be.
        parseJson(text);
        storesDirectory().write(fileName_, text);
        return FlushStatus::Flushed;
    } catch (const Error& error) {
        deviceLog(LOG_TAG, error.message());
        return FlushStatus::Failed;
    }
}

void LocalStore::close() {
    flush();
    // The entry is found by its pointer, so a newer store of the same name is left alone. It goes
    // even when the flush failed. This may drop the last share of this store, so no member may be
    // used afterwards.
    std::erase_if(Application::current().facility<OpenStores>().byName,
                  [this](const auto& entry) { return entry.second.get() == this; });
}

void LocalStore::load() {
    // A missing file is no damage: the store just starts empty.
    if (!storesDirectory().exists(fileName_))
        return;
    const Value stored = fromStored(parseJson(storesDirectory().read(fileName_)));
    if (!stored.isMap())
        throw Error("It holds no JSON object", ErrorId::Parse);
    // Assigned last, so that a load that throws leaves the map empty.
    data_ = stored.map();
}

void LocalStore::setDamagedFileAside() {
    const Directory directory = storesDirectory();
    std::string newName = fileName_ + ".damaged";
    // Takes the first free name: ".damaged", then ".damaged-2", ".damaged-3" and so on, so earlier
    // ones are kept.
    for (int number = 2; directory.exists(newName); ++number)
        newName = fileName_ + ".damaged-" + std::to_string(number);
    directory.rename(fileName_, newName);
    damaged_ = false;
    deviceLog(LOG_TAG, fileName_ + " was set aside as " + newName);
}

std::string_view toText(LocalStore::FlushStatus status) {
    return status == LocalStore::FlushStatus::Flushed ? "flushed" : "failed";
}

} // namespace runtime
