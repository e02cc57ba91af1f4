#pragma once

#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"
#include "runtime/xml/XmlElement.h"

#include <memory>
#include <string>

namespace gamemodule {

enum class EntryStyle {
    Text,
    /// A small word that is ticked like the pictures beside it.
    TextRandom,
    Picture,
    /// The picture's silhouette.
    Shape,
    /// Picture, Shape or TextRandom, by chance.
    Random,
};

/// One entry of the find-these list. It shows nothing until it is formatted, and its word if it has no picture.
class HiddenObjectDisplayItem : public runtime::Clip {
public:
    /// Takes the scene document's `item` element.
    explicit HiddenObjectDisplayItem(runtime::XmlElement element);

    /// Draws the entry anew, with half the margin on each side. A cell that the margin uses up stays empty.
    void formatItemDisplay(runtime::TextFormat format, double cellWidth, double cellHeight, double margin,
                           EntryStyle style, bool drawBack = true);
    void markAsFound();

    const runtime::XmlElement myData;
    /// 0 for an entry that shows a picture.
    double myTextWidth = 0;

private:
    EntryStyle resolve(EntryStyle style) const;
    void drawWord(const runtime::TextFormat& format);
    void setWord(const std::string& word);
    void drawPicture(bool drawBack);
    runtime::DisplayObjectPtr addFitted(const runtime::PicturePtr& picture);
    void strikeThrough();

    std::string shownWord_;
    runtime::PicturePtr picture_;
    EntryStyle style_ = EntryStyle::Text;
    runtime::Size box_;
    bool found_ = false;

    runtime::SpritePtr content_ = std::make_shared<runtime::Sprite>();
    std::shared_ptr<runtime::Shape> overlay_ = std::make_shared<runtime::Shape>();
    runtime::TextFieldPtr field_ = std::make_shared<runtime::TextField>();
    /// The field or the fitted picture; null while nothing is drawn.
    runtime::DisplayObjectPtr clue_;
    runtime::DisplayObjectPtr checkMark_;
};

} // namespace gamemodule
