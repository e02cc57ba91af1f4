/*
 * Plays a game module for the tests by publishing an API object that the wrapper finds by its
 * class name. The properties of that object read and write `fields`, so the test and the wrapper
 * share one set of values. Calls from the wrapper are recorded through hear(), and the function
 * that arrives with "__containerReady" carries command() the other way. `missing` is read while
 * start() builds the objects, so it must be filled before then.
 */
#include "wrapper/FixtureGame.h"

#include "support/Fixtures.h"

#include <gtest/gtest.h>

namespace wrapper {

using namespace runtime;

Bytes FixtureGame::moduleBytes() {
    return support::ModuleBuilder().set("program", PROGRAM).set("frameRate", "24").bytes();
}

SpritePtr FixtureGame::start() {
    // A weak pointer lets running() notice the end of the domain without keeping it alive.
    domain_ = ClassDomain::current().weak_from_this();
    const auto config = std::make_shared<Object>();
    defineFields(*config, {"showQuitButtons", "showMoreGamesButtons", "showLeaderboardButtons"});
    fields["config"] = config;

    const auto api = std::make_shared<Object>();
    defineFields(*api, {"platform", "playerName", "wrapperAPI", "config", "gameHandlesBackButton"});
    api->defineMethod("__containerReady", [this](const Arguments& arguments) {
        // The receiver is stored before the call is recorded, so an `onMessage` hook can already
        // send commands.
        receiver_ = arguments[0].function();
        hear("__containerReady");
        command("qmGameReady");
    });
    api->defineMethod("__onContainerMessage", [this](const Arguments& arguments) {
        EXPECT_TRUE(arguments[1] == Value(Value::List{0}));
        hear(arguments.text(0));
    });
    if (!missing.contains("__dispose"))
        api->defineMethod("__dispose", [this] { hear("__dispose"); });
    if (!missing.contains(""))
        ClassDomain::current().exportClass("com.quillmere.qmgameapi.QMGameAPI", api);

    const auto root = std::make_shared<Sprite>();
    root->graphics().fillRect({0, 0, 1024, 1024}, SolidFill{COLOR});
    return root;
}

bool FixtureGame::run(const std::function<void()>& code) const {
    // The check comes first, so the pointer is locked just when the domain is still there.
    return running() && domain_.lock()->runGuarded(code);
}

void FixtureGame::command(const std::string& name, Value::List args) const {
    // This needs the receiver, so it can be used once "__containerReady" has been called.
    receiver_({name, GAME_ID, std::move(args)});
}

Value FixtureGame::call(const std::string& name, const Arguments& args) const {
    return fields.at("wrapperAPI").object()->call(name, args);
}

bool FixtureGame::running() const {
    const auto domain = domain_.lock();
    return domain && !domain->unloaded();
}

void FixtureGame::defineFields(Object& object, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // The accessors keep the bare pointer, so the names must outlive the object, as string
        // literals do.
        if (!missing.contains(name))
            object.defineProperty(
                name, [this, name] { return fields[name]; },
                [this, name](const Arguments& arguments) { fields[name] = arguments[0]; });
    }
}

void FixtureGame::hear(const std::string& message) {
    messages.push_back(message);
    if (onMessage)
        onMessage(message);
}

} // namespace wrapper
