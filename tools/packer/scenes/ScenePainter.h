/*
 * Declares the painter that turns one scene source into a finished scene. A painter serves a
 * single source: `paint` makes it, feeds it the source's elements and moves the scene out at the
 * end.
 */
#pragma once

#include "packer/pictures/PictureSource.h"
#include "packer/scenes/Scene.h"

#include <set>
#include <string>

namespace packer {

/// Paints a scene source and reports to the job whatever breaks the rules for scenes.
class ScenePainter {
public:
    static Scene paint(Studio& studio, const Path& file);

private:
    ScenePainter(Studio& studio, const Path& file);

    void add(pugi::xml_node child);
    void addBackground(pugi::xml_node group);
    void addScenery(pugi::xml_node group);
    void addObject(pugi::xml_node placement);
    void addItem(SceneItem item);
    void shadeBeneath(const QRect& footprint, double opacity);
    void light(const QImage& glow);

    void checkPlacement(const SceneItem& object, pugi::xml_node placement);
    void checkCover();
    void require(bool condition, const SceneItem& item, const std::string& fault);

    PictureSource source_;
    Scene scene_;
    // Taken by the items so far; a repeat would make two pictures share one package entry.
    std::set<std::string> fileNames_;
    // Drawings placed as objects so far, since each may be used once.
    std::set<std::string> drawings_;
};

} // namespace packer
