/*
 * Turns a fixed table of action descriptions and the log of registrations into one JSON object.
 * Each action becomes a member under its own name, and the log, wrapped in HTML, becomes the
 * member "_log". The table is written by hand and is not compared with the handlers that are
 * registered, so a changed action needs its row changed here as well.
 */
#include "gamemodule/engine/core/ActionReport.h"

#include "runtime/xml/Json.h"

#include <array>

namespace gamemodule {

using namespace runtime;

namespace {

// One row of the table. The pointers refer to string literals, which last as long as the program,
// so nothing here owns memory.
struct DocumentedAction {
    const char* name;
    // The class and method named as the action's implementation. It is text for the page and calls
    // nothing.
    const char* target;
    const char* description;
    // Written as "name:Type", with " = value" added for a default. Slots that a row leaves out are
    // null: selectImage fills one and wonGame none. A row with a third argument does not compile
    // until the array is made larger.
    std::array<const char*, 2> arguments{};
};

// The page serves every game built on the engine, so it lists actions that this one lacks.
constexpr DocumentedAction DOCUMENTATION[] = {
    {"openURL",
     "ExternalAPIManager.openURL",
     "Opens the specified URL in a new window.",
     {"url:String", "source:String = null"}},
    {"selectImage",
     "AssetLibrary.selectImage",
     "Jigsaw-game specific; this tells the game what the selected jigsaw image is.",
     {"name:String"}},
    {"generateActionManagerReport", "ActionManager.generateReport", "Generates this report."},
    {"setVar", "GameState.setVar", "Set a variable on the GameState.", {"name:String", "value:String"}},
    {"mouseOverSound", "SoundManager.mouseOverSound", "Play the 'mouse over' sound effect."},
    {"buttonClickSound", "SoundManager.buttonClickSound", "Play the 'button click' sound effect."},
    {"playSound",
     "SoundManager.playSound",
     "Play a specific sound effect from the AssetLibrary.",
     {"sound:String = null"}},
    {"toggleSounds", "GameManager.toggleSounds", "Toggle sounds on/off. Changes the GameVar 'soundsOn'"},
    {"toggleMusic", "GameManager.toggleMusic", "Toggle music on/off. Changes the GameVar 'musicOn'"},
    {"startGame", "GameManager.startGame",
     "Starts the game. The following gameVars should be set before calling this: selectedImage, cutType, difficulty"},
    {"showOptionsFromGame", "GameManager.showOptionsFromGame", "Pauses the game and shows the options menu."},
    {"showMainMenu", "GameManager.showMainMenu", "(unused?) Shows the menu named 'root'"},
    {"showCredits", "GameManager.showCredits", "(unused?) Shows the menu named 'credits'"},
    {"hideMenu", "GameManager.hideMenu", "Unpauses the game and sets the menu to 'interface'"},
    {"showMenu",
     "GameManager.showMenu",
     "This function will show the specified menu using the MenuManager",
     {"menuName:String", "transition:Boolean = false"}},
    {"nextScene", "GameManager.nextScene", "This is deprecated and now just calls 'wonGame'"},
    {"wonGame", "GameManager.wonGame",
     "Takes the user to the 'won game' page and handles any logic needed for scoring, etc."},
    {"quitAndSubmit", "GameManager.quitAndSubmit", "Mimics wonGame"},
    {"createTray",
     "GameManager.createTray",
     "Creates a new tray to the game, using the xml to design the tray. The argument 'def' is an XML string, usually "
     "passed from the menu manager.",
     {"def:String"}},
    {"goodPoints",
     "GameManager.goodPoints",
     "Creates a floating text effect and creates a particle shower at the mouse cursor.",
     {"number:int"}},
    {"refreshMenus",
     "GameManager.refreshMenus",
     "Refreshes the currently displayed menu in the menu manager",
     {"number:int"}},
    {"pauseGame", "GameManager.pauseGame", "Pauses the game timer, stops the game from updating each frame."},
    {"resumeGame", "GameManager.resumeGame", "Resumes the game timer, starts the game updating each frame."},
};

// For hideMenu this gives an empty "arguments" list, its description, and "targets" holding the
// one string "GameManager.hideMenu".
Value toValue(const DocumentedAction& action) {
    Value::List arguments;
    for (const char* argument : action.arguments) {
        // Skips the unused slots, so that a null pointer is not turned into a value.
        if (argument)
            arguments.emplace_back(argument);
    }
    // The key is plural and holds a list, although a row has a single target.
    return Value::Map{
        {"arguments", arguments}, {"description", action.description}, {"targets", Value::List{action.target}}};
}

// The pre element keeps the line breaks and tabs that the log uses for its layout. The closing
// line of dashes takes its length from the title, so the two stay equally wide if the title
// changes.
std::string framed(const std::string& log) {
    const std::string title = "------------ ActionManager Function Registrations ------------";
    return "<h3>ActionManager Log:</h3><pre>\n\n\n" + title + "\n" + log + "\n" + std::string(title.size(), '-') +
           "\n\n\n</pre>";
}

} // namespace

std::string actionReport(const std::string& registrationLog) {
    // The log shares one object with the actions, so no row of the table may be called "_log".
    Value::Map report{{"_log", framed(registrationLog)}};
    // The action's name is the key, so each name should have just one row in the table.
    for (const auto& action : DOCUMENTATION)
        report.emplace(action.name, toValue(action));
    return toJson(report);
}

} // namespace gamemodule
