#pragma once

#include "runtime/core/values/Object.h"
#include "runtime/display/Sprite.h"

#include <set>

namespace wrapper {

/// A program that plays the game's end of the container protocol: a green screen that records what it is told.
class FixtureGame {
public:
    static constexpr char PROGRAM[] = "fixture.game";
    static constexpr char GAME_ID[] = "com.quillmere.fixture";
    static constexpr runtime::Rgb COLOR = 0x00FF00;

    /// A module file that names the program, at 24 frames a second.
    static runtime::Bytes moduleBytes();
    /// The runtime::Program.
    runtime::SpritePtr start();

    /// Runs `code` as an event of the game's own; gives false when it did not run to its end.
    bool run(const std::function<void()>& code) const;
    void command(const std::string& name, runtime::Value::List args = {}) const;
    /// A wrapper-API operation.
    runtime::Value call(const std::string& name, const runtime::Arguments& args = {}) const;
    bool running() const;
    std::vector<std::string> takeMessages() { return std::exchange(messages, {}); }

    /// Members that the API class lacks; "" stands for the class itself.
    std::set<std::string> missing;
    /// The values of the API class and of its `config` object, by name.
    runtime::Value::Map fields{{"gameHandlesBackButton", false}};
    /// The container messages, and "__containerReady" and "__dispose" for those calls.
    std::vector<std::string> messages;
    /// Runs in the game after each of these has been recorded.
    std::function<void(const std::string&)> onMessage;

private:
    void defineFields(runtime::Object& object, std::initializer_list<const char*> names);
    void hear(const std::string& message);

    std::weak_ptr<runtime::ClassDomain> domain_;
    runtime::Function receiver_;
};

} // namespace wrapper
