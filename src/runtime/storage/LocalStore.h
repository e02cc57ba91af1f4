#pragma once

#include "runtime/core/values/Value.h"

#include <memory>
#include <string>
#include <string_view>

namespace runtime {

/// A named map that lasts between runs. Changes reach the disk only through flush() and close().
class LocalStore {
public:
    enum class FlushStatus { Flushed, Failed };

    /// Everyone who opens one name gets the same store. A file that does not parse is set aside under another name,
    /// and the store starts empty.
    static std::shared_ptr<LocalStore> open(std::string_view name);

    /// Functions and objects are not stored.
    Value::Map& data() { return data_; }
    /// Nothing for a key that was never written.
    Value get(std::string_view key) const;
    void set(std::string_view key, Value value);

    /// Replaces the file atomically. A failure is also written to the device log, and leaves the old file as it was.
    FlushStatus flush();
    /// Flushes; the next open() reads the file again.
    void close();

private:
    explicit LocalStore(std::string_view name);

    void load();
    void setDamagedFileAside();

    std::string fileName_;
    Value::Map data_;
    /// The file could not be read and is still in its place, where a flush must not overwrite it.
    bool damaged_ = false;
};

/// "flushed" or "failed".
std::string_view toText(LocalStore::FlushStatus status);

} // namespace runtime
