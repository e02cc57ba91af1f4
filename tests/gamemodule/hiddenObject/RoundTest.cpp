/*
 * Builds a small game from a RoundSetup and gives the round's tests short ways to act on it and
 * read it. play() writes the config and scene documents, packs the pictures and sounds, starts the
 * game and shows the first level. The other methods look up the live round and list through the
 * asset library, so they can be used only once play() has run.
 */
#include "hiddenObject/RoundTest.h"

#include "gamemodule/engine/SceneTextEffect.h"

namespace gamemodule {

using namespace runtime;

namespace {

// The setup's variables follow the two defaults, so a test can override one, as with
// disableSceneBuildAnimation=false. Only the first equals sign is replaced: hideMode=hard becomes
// a varName of hideMode with a varValue of hard.
std::string configDocument(const RoundSetup& setup) {
    std::string text = R"(<gameVars><gameVar varName="disableSceneBuildAnimation" varValue="true"/>
                          <gameVar varName="font1" varValue="Arial"/>)";
    for (const auto& entry : setup.vars)
        text += "<gameVar varName='" + replaceFirst(entry, "=", "' varValue='") + "'/>";
    return text + R"(</gameVars><menu id="root"/><menu id="won"/><menu id="lose"/><menu id="play">
        <item type="gameElement" id="hiddenObject" )" +
           setup.round + R"(/><item type="gameElement" id="itemList" y="850" width="300" height="150" )" + setup.list +
           "/></menu>" + setup.document;
}

// The background comes first, which puts items[index] at index + 1 in the scene. Picture 7, for
// example, has column 2 and row 1 and so stands at (270, 160).
std::string sceneDocument(const RoundSetup& setup) {
    std::string text = R"(<scene name="room"><item source="wall" type="background"/>)";
    for (std::size_t index = 0; index < setup.items.size(); ++index) {
        const std::string& attributes = setup.items[index];
        text += "<item x='" + std::to_string(50 + index % 5 * 110) + "' y='" + std::to_string(50 + index / 5 * 110) +
                (contains(attributes, "source=") ? "' " : "' source='red' ") + attributes + "/>";
    }
    return text + "</scene><levelOrder><level id='0' name='room' " + setup.level +
           "/><level id='1' name='room'/></levelOrder>";
}

} // namespace

std::vector<std::string> RoundSetup::normalItems(int count) {
    std::vector<std::string> items;
    for (int index = 0; index < count; ++index)
        items.push_back("type='normal' name='Thing " + std::to_string(index) + "'");
    return items;
}

void RoundTest::play(const RoundSetup& setup) {
    addPackage("audioEmbed", support::ModuleBuilder().sound("sounds/timeRunningOut.mp3", 100));
    addPackage("menuEmbed", support::ModuleBuilder().picture("images/menu/checkMark.png", 40, 4, 0xFF00FF00));
    addPackage("room", support::ModuleBuilder()
                           .picture("wall", 600, 820, 0xFF0000FF)
                           .picture("red", 20, 20, 0xFFFF0000)
                           .picture("yellow", 20, 20, 0xFFFFFF00));
    stage().graphics().fillRect({0, 0, 600, 1024}, SolidFill{0xFFFFFF});
    startGame({.document = configDocument(setup), .scenes = sceneDocument(setup)});
    run("newGame");
    // Cleared after the new game is set up and before the level is shown, so that fired holds what
    // the level itself causes.
    fired.clear();
    watch("playSound");
    watch("externalAPICall");
    run("showSceneNum,0,play");
}

HiddenObjectInterface& RoundTest::round() {
    return dynamic_cast<HiddenObjectInterface&>(*AssetLibrary::getGameElement("hiddenObject"));
}

HiddenObjectFindTheseDisplay& RoundTest::list() {
    return dynamic_cast<HiddenObjectFindTheseDisplay&>(*AssetLibrary::getGameElement("itemList"));
}

std::vector<HiddenObjectItemPtr> RoundTest::asked() {
    auto items = round().scene().currentItems();
    // Works on a copy of the scene's list, so the scene keeps its pictures.
    std::erase_if(items, [](const auto& item) { return !item->active; });
    return items;
}

void RoundTest::find(int count) {
    // The asked pictures are looked up again for each tap, because a find can remove one, bring in
    // the next or start another round. With nothing asked for, at() throws.
    for (; count > 0; --count)
        tap(*asked().at(0));
}

void RoundTest::miss(int count) {
    for (; count > 0; --count)
        tap(BARE_SPOT);
}

std::vector<std::string> RoundTest::popups(const Sprite& parent) {
    // A popup yields its own text and is not searched further. Other sprites are searched in child
    // order, which is drawing order.
    if (const auto* popup = dynamic_cast<const SceneTextEffect*>(&parent))
        return {popup->text};
    std::vector<std::string> texts;
    for (const auto& child : parent.children()) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get())) {
            const auto inner = popups(*sprite);
            texts.insert(texts.end(), inner.begin(), inner.end());
        }
    }
    return texts;
}

void RoundTest::waitForPrompt() {
    advanceUntil([] { return round().tapToContinue; }, 6000);
}

} // namespace gamemodule
