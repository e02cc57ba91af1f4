#pragma once

#include "driver/Landmark.h"

#include <vector>

/// What a player sees of the shipped content, read from the package that the build has made.
namespace e2e::shipped {

Landmark splash();
Landmark title();
Landmark modeChoice();
Landmark clueChoice();
Landmark levelChoice();
Landmark pausePanel();
Landmark picker();
/// Levels go by their ids, from 0.
Landmark level(int id);

struct ScenePicture {
    runtime::PicturePtr picture;
    /// On the stage.
    runtime::Rect area;
    bool isObject;
};

/// In the order of painting.
std::vector<ScenePicture> picturesOf(int levelId);
/// The middle of each object that the level can ask for, the topmost first, so that none lies in another's way.
std::vector<runtime::Point> objectsOf(int levelId);
/// The middle of the button of a menu whose text is, or whose action holds, the given words.
runtime::Point button(const std::string& menu, const std::string& words);
runtime::Point pickerButton(const std::string& name);

} // namespace e2e::shipped
