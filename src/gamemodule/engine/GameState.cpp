/*
 * Keeps the game's variables in one shared state and copies a chosen part of them to and from a
 * local save slot. Names listed in the def file reach a struct member through a table of pointers,
 * and other names land in a map, so get() and set() serve both. init() has to take the game's name
 * before it loads, because the slot's name is built from it. A save writes to the slot, flushes it
 * and only then offers a summary document to the external API.
 */
#include "gamemodule/engine/GameState.h"

#include "gamemodule/engine/core/ActionManager.h"
#include "gamemodule/engine/externalAPIs/ExternalAPIManager.h"
#include "gamemodule/engine/playerUnique/DataXML.h"
#include "runtime/core/ClassDomain.h"
#include "runtime/core/Text.h"
#include "runtime/storage/LocalStore.h"

#include <cmath>
#include <unordered_map>
#include <variant>

namespace gamemodule {

using namespace runtime;

namespace {

using Field = std::variant<GameVariables::Number*, GameVariables::Text*, std::int32_t*, bool*>;

// Kept apart from the progress keys because save() writes these two only once the player's place
// is known.
constexpr const char* PLACE_KEYS[] = {"savedLevel", "savedHints"};
constexpr const char* PROGRESS_KEYS[] = {"highestSceneReached",
                                         "hardModeUnlocked",
                                         "highestLevel",
                                         "currentMode",
                                         "casualMode",
                                         "challengeMode",
                                         "itemsToMemorizePerLevel",
                                         "matchingMode",
                                         "matchingPreview",
                                         "useFiltersAndTools",
                                         "useMagnifying",
                                         "wordMode",
                                         "pictureModeLocked",
                                         "silhouetteModeLocked",
                                         "wordModeLocked"};

constexpr int SCORES_READ = 100;
/// A document can set `totalScenes` to anything.
constexpr int MAX_SCORES_WRITTEN = 10000;

// The table points into `typed` of the same object, so a copied State would still write to the
// fields of the one it was copied from.
struct State {
    GameVariables typed;
    // Each entry of the def file becomes a key spelled like its member, so a field added there can
    // be reached by name without a change here. Its type must be one of the four that Field can
    // point to.
    const std::unordered_map<std::string_view, Field> fields{
#define FIELD(type, name, start) {#name, &typed.name},
#include "gamemodule/engine/GameVariables.def"
#undef FIELD
    };
    Value::Map dynamic;
    bool placeKnown = false;
    std::shared_ptr<LocalStore> myShared;
    HandleSet actions;
};

// Null means that the name has no typed field, which sends get() and set() to the dynamic map.
const Field* findField(std::string_view name) {
    const auto& fields = single<State>().fields;
    const auto found = fields.find(name);
    return found == fields.end() ? nullptr : &found->second;
}

// std::visit picks the conversion by the field's type. A further alternative in Field needs its
// own overload here, or the visit does not compile.
struct Assignment {
    const Value& value;

    void operator()(GameVariables::Number* field) const { *field = value.toNumber(); }
    void operator()(GameVariables::Text* field) const { *field = value.toOptionalText(); }
    void operator()(std::int32_t* field) const { *field = value.toInt(); }
    void operator()(bool* field) const { *field = value.toFlag(); }
};

void setVar(const std::string& name, const std::string& value) {
    GameState::set(name, value);
}

// Looks for the text "true" as well as the number 1, because documents write switches as text
// while this function stores a flag. A dynamic variable that holds "true" therefore becomes the
// flag false.
void toggleVar(const std::string& name) {
    const Value value = GameState::get(name);
    const bool on = value == Value("true") || value.toNumber() == 1;
    GameState::set(name, !on);
}

// Level 3 gives "scene3score", which serves as variable name, slot key and document attribute
// alike.
std::string scoreKey(int level) {
    return "scene" + std::to_string(level) + "score";
}

/// The slot's numbers are counts. Anything else in their place is damage, and as the highest level reached it would
/// lock every level for good.
bool isRestorable(std::string_view key, const Value& stored) {
    // A key without a stored value is refused, so the variable keeps what it holds.
    if (stored.isNothing())
        return false;
    const double number = stored.toNumber();
    const Field* field = findField(key);
    // Only typed number fields are checked: 0 and 12 pass, while -1, infinity and NaN are refused.
    // A number saved before it was ever set is NaN and so is not restored. Dynamic names, texts,
    // integers and flags pass unchecked.
    return !field || !std::holds_alternative<GameVariables::Number*>(*field) || (std::isfinite(number) && number >= 0);
}

// Only the first word of the game's name counts: "Memory Garden" opens "saveStateMemory". The
// state keeps the store, so the returned reference holds until the next call replaces it.
LocalStore& openSlot() {
    auto& state = single<State>();
    state.myShared = LocalStore::open("saveState" + split(state.typed.gameName.value_or(""), " ").front());
    return *state.myShared;
}

void save() {
    auto& state = single<State>();
    LocalStore& slot = openSlot();
    const auto store = [&](std::string_view key) { slot.set(key, GameState::get(key)); };

    for (const char* key : PROGRESS_KEYS)
        store(key);
    // The current values are copied first, since store() reads the saved ones back through get().
    if (state.placeKnown) {
        state.typed.savedLevel = state.typed.currentLevel;
        state.typed.savedHints = state.typed.hintsLeft;
        for (const char* key : PLACE_KEYS)
            store(key);
    }

    XmlElement document = XmlElement::create("saveGame");
    document.setAttribute("highestSceneReached", toText(state.typed.highestSceneReached));
    // With `totalScenes` at 3 this writes scene0score, scene1score and scene2score.
    for (int level = 0; level < state.typed.totalScenes && level < MAX_SCORES_WRITTEN; ++level) {
        const std::string key = scoreKey(level);
        const Value score = GameState::get(key);
        slot.set(key, score);
        // A score that was never set goes into the slot as nothing but into the document as "0".
        document.setAttribute(key, score.isNothing() ? "0" : score.toText());
    }

    // First, so that no adapter's failure can cost the player the save.
    slot.flush();
    // Without a bridge the save stays local.
    if (auto* bridge = ExternalAPIManager::REFERENCE())
        bridge->doAction("saveGame", document.toString());
}

} // namespace

void GameState::init() {
    auto& state = single<State>();
    state.actions += ActionManager::registerAction("setVar", setVar);
    state.actions += ActionManager::registerAction("toggleVar", toggleVar);
    state.typed.gameName = DataXML::getConfig("gameName").attribute("name");
    loadPreviousGame();
}

GameVariables& GameState::vars() {
    return single<State>().typed;
}

Value GameState::get(std::string_view name) {
    if (const Field* field = findField(name))
        return std::visit([](const auto* typed) { return Value(*typed); }, *field);
    // Looks the name up without inserting it, so reading an unknown name does not create a
    // variable.
    const auto& dynamic = single<State>().dynamic;
    const auto found = dynamic.find(name);
    return found == dynamic.end() ? Value() : found->second;
}

// A typed name never enters the map, so each name has one home and get() cannot meet a stale
// second value.
void GameState::set(std::string_view name, const Value& value) {
    if (const Field* field = findField(name))
        std::visit(Assignment{value}, *field);
    else
        single<State>().dynamic.insert_or_assign(std::string(name), value);
}

bool GameState::isTrue(std::string_view name) {
    const Value value = get(name);
    return value == Value("true") || value == Value(true);
}

void GameState::applyGameVars(const XmlElement& parent) {
    for (const auto& entry : parent.children("gameVar")) {
        const std::string name = entry.attribute("varName");
        const Field* field = findField(name);
        // To a flag field, whatever a document gives is true, the empty text included.
        if (field && std::holds_alternative<bool*>(*field))
            set(name, true);
        else
            set(name, entry.attribute("varValue"));
    }
}

void GameState::loadPreviousGame() {
    const LocalStore& slot = openSlot();
    const auto restore = [&](std::string_view key) {
        if (const Value stored = slot.get(key); isRestorable(key, stored))
            set(key, stored);
    };
    for (const char* key : PLACE_KEYS)
        restore(key);
    for (const char* key : PROGRESS_KEYS)
        restore(key);
    // Each score goes back to 0 before its restore, so a level for which the slot holds nothing
    // does not keep a score from the current run.
    for (int level = 0; level < SCORES_READ; ++level) {
        set(scoreKey(level), 0);
        restore(scoreKey(level));
    }
}

// The flag is set before the save so that this save already includes the place. It stays set, so
// later interruption saves include the place too.
void GameState::saveProgress() {
    single<State>().placeKnown = true;
    save();
}

void GameState::saveOnInterruption() {
    save();
}

} // namespace gamemodule
