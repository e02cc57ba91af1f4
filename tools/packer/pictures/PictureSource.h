#pragma once

#include "packer/pictures/Grade.h"
#include "packer/pictures/Studio.h"

#include <QImage>
#include <map>
#include <set>
#include <string>

namespace packer {

/// An SVG file that may use the kit's definitions and place drawings with `<t:prop>`.
class PictureSource {
public:
    PictureSource(Studio& studio, const Path& file);
    /// A source made in memory; `name` stands for it in faults.
    PictureSource(Studio& studio, Path name, pugi::xml_document document);

    pugi::xml_node root() const { return document_.document_element(); }
    void fault(const std::string& text) { studio_.job.fault(file_, text); }

    /// The whole picture, at one pixel for each unit of the view box.
    QImage draw();
    /// One child of the root alone, in its place in a picture of the whole size.
    QImage drawLayer(pugi::xml_node layer);
    /// The drawing that a `<t:prop>` or `<t:object>` names: flipped, rotated, trimmed, graded and sized, at `density`
    /// pixels to the unit. A null picture after a fault.
    QImage drawPlaced(pugi::xml_node placement, int density = 1);

private:
    QImage drawAtViewBox(pugi::xml_document& svg);
    QImage rasterised(pugi::xml_document& svg, const QRectF& view, QSize size) const;
    QImage drawTrimmed(pugi::xml_document& svg, int longerSide) const;
    bool appendDrawing(pugi::xml_node parent, const std::string& drawing);
    Grade gradeOf(pugi::xml_node placement);

    /// Turns a document that leans on this source and the kit into plain, self-contained SVG.
    void complete(pugi::xml_document& svg);
    void addDefinitions(pugi::xml_node svg);
    pugi::xml_node findDefinition(const std::string& id);
    void replaceProp(pugi::xml_node prop);

    Studio& studio_;
    Path file_;
    pugi::xml_document document_;
    std::map<std::string, pugi::xml_node> ownDefinitions_;
    std::set<std::string> drawingsUnderway_;
};

} // namespace packer
