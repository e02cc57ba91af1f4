/*
 * Shows one item of a search list as a word, a picture or a silhouette, and marks it once it is
 * found. The constructor settles the word and the picture; formatItemDisplay() then lays them out
 * and may be called again for a new cell size. The clue and check mark lie in content_, the strike
 * line in overlay_, both placed alike so that they share the coordinates of box_. found_ outlives
 * a new layout, which therefore puts the mark back.
 */
#include "gamemodule/engine/hiddenObject/HiddenObjectDisplayItem.h"

#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/assets/AssetLibrary.h"
#include "runtime/core/Random.h"
#include "runtime/display/Bitmap.h"
#include "runtime/imaging/Resize.h"

#include <algorithm>
#include <cmath>

namespace gamemodule {

using namespace runtime;

namespace {

constexpr char CHECK_MARK[] = "images/menu/checkMark.png";
constexpr EntryStyle RANDOM_STYLES[] = {EntryStyle::Picture, EntryStyle::Shape, EntryStyle::TextRandom};
constexpr double SMALL_FONT_SIZE = 12;
constexpr double FOUND_ALPHA = 0.2;
constexpr Rgb STRIKE_COLOR = 0xFF0000;
/// The size of a cell comes from a document, and pictures are made in that size.
constexpr double MAX_BOX_SIDE = 2048;

bool challengeMode() {
    return GameState::vars().challengeMode == "true";
}

// The item's attribute and the game variable must both be "true" for a special picture. The custom
// display is tested first and so wins over the scrambled one.
std::string pictureName(const XmlElement& item) {
    const auto& vars = GameState::vars();
    if (item.attribute("customDisplay") == "true" && vars.showAlternateDisplayItems == "true")
        return item.attribute("displayBitmap");
    if (item.attribute("multiLocation") == "true" && vars.scrambleMode == "true")
        return item.attribute("original");
    return item.attribute("source");
}

// Turning moves the picture off the origin, so it is shifted back by its extent's corner. A 100 by
// 100 picture at 45 degrees spans about 141.4 and gets 142 pixels a side; the empty rim is then
// cropped, so that fitting uses the whole box.
PicturePtr turnAndTrim(const Picture& source, double degrees) {
    const Matrix turn = Matrix::rotation(degrees);
    const Rect extent = turn.map(source.rect());
    const auto turned = Picture::create(toInt(std::ceil(extent.width)), toInt(std::ceil(extent.height)));
    turned->draw(source, {.matrix = turn.then(Matrix::translation(-extent.x, -extent.y))});
    const Rect drawn = turned->opaqueBounds();
    return drawn.empty() ? turned : crop(*turned, drawn, 0);
}

} // namespace

HiddenObjectDisplayItem::HiddenObjectDisplayItem(XmlElement element)
    : myData(std::move(element)), shownWord_(myData.attribute("name")),
      picture_(AssetLibrary::getBitmap(pictureName(myData))) {
    // Only the shown word is altered. myData keeps the full name, which markAsFound() reveals in
    // the Text style.
    if (challengeMode())
        shownWord_ = "_" + dropCharacters(shownWord_, 1);
    field_->setEmbedFonts(true);
    field_->setSelectable(false);
    field_->setMultiline(true);
    field_->setWordWrap(true);
    addChild(content_);
    addChild(overlay_);
}

void HiddenObjectDisplayItem::formatItemDisplay(TextFormat format, double cellWidth, double cellHeight, double margin,
                                                EntryStyle style, bool drawBack) {
    content_->removeChildren();
    content_->graphics().clear();
    overlay_->graphics().clear();
    // Without a clue, markAsFound() only remembers the find. This matters if the cell proves too
    // small below.
    clue_ = nullptr;
    myTextWidth = 0;

    style_ = resolve(style);
    // A cell of 100 with a margin of 10 gives a box of 90, set in by 5 on each side.
    box_ = {std::min(cellWidth - margin, MAX_BOX_SIDE), std::min(cellHeight - margin, MAX_BOX_SIDE)};
    // Written as a negation so that a NaN size is turned away too.
    if (!(box_.width >= 1 && box_.height >= 1))
        return;
    content_->setPosition(margin / 2, margin / 2);
    overlay_->setPosition(margin / 2, margin / 2);

    if (style_ == EntryStyle::TextRandom)
        format.size = SMALL_FONT_SIZE;
    if (style_ == EntryStyle::Text || style_ == EntryStyle::TextRandom)
        drawWord(format);
    else
        drawPicture(drawBack);

    // Added after the clue, so it lies on top. It must exist before markAsFound() runs below.
    if (style_ != EntryStyle::Text) {
        checkMark_ = addFitted(AssetLibrary::getBitmap(CHECK_MARK));
        checkMark_->setVisible(false);
    }
    if (found_)
        markAsFound();
}

void HiddenObjectDisplayItem::markAsFound() {
    found_ = true;
    if (!clue_)
        return;
    if (style_ == EntryStyle::Text) {
        // The word is set before the line is drawn, because strikeThrough() measures the field.
        setWord(myData.attribute("name"));
        strikeThrough();
    } else {
        clue_->setAlpha(FOUND_ALPHA);
        checkMark_->setVisible(true);
    }
}

// Random is drawn anew at each layout. An item without a picture falls back on Text, which also
// decides that it is struck through and gets no check mark.
EntryStyle HiddenObjectDisplayItem::resolve(EntryStyle style) const {
    if (style == EntryStyle::Random)
        style = RANDOM_STYLES[randomIndex(std::size(RANDOM_STYLES))];
    const bool needsPicture = style == EntryStyle::Picture || style == EntryStyle::Shape;
    return needsPicture && !picture_ ? EntryStyle::Text : style;
}

void HiddenObjectDisplayItem::drawWord(const TextFormat& format) {
    field_->setDefaultFormat(format);
    field_->setFormat(format);
    // The field is reused, and an earlier markAsFound() may have faded it.
    field_->setAlpha(1);
    setWord(shownWord_);
    myTextWidth = field_->textWidth();
    clue_ = content_->addChild(field_);
}

// The field first gets the full box so that the text wraps at its width and can be measured. Then
// it shrinks to the text and is centred: a text 24 high in a box of 90 gives a height of 30 and y
// = 30.
void HiddenObjectDisplayItem::setWord(const std::string& word) {
    field_->setSize(box_.width, box_.height);
    field_->setText(word);
    const double height = field_->textHeight() + 6;
    field_->setSize(box_.width, height);
    field_->setY((box_.height - height) / 2);
}

void HiddenObjectDisplayItem::drawPicture(bool drawBack) {
    if (drawBack)
        content_->graphics().fillRect({0, 0, box_.width, box_.height}, SolidFill{.alpha = 0.1});
    clue_ = addFitted(challengeMode() ? turnAndTrim(*picture_, randomBetween(0, 360)) : picture_);
    if (style_ == EntryStyle::Shape) {
        clue_->setTint({0x000000, 1});
        clue_->setFilters({GlowFilter{.color = 0x000000, .blurX = 3, .blurY = 3}});
    }
}

// A missing picture still yields a Bitmap, only an empty one, so callers can use the result
// without a test.
DisplayObjectPtr HiddenObjectDisplayItem::addFitted(const PicturePtr& picture) {
    auto fitted = picture ? resize(*picture, box_, ResizeStyle::FitAndCentre) : nullptr;
    return content_->addChild(std::make_shared<Bitmap>(std::move(fitted)));
}

// Follows the alignment, as the field spans the whole box. With a box of 90 and a word of 40, the
// line runs from 46 to 88 for right, 25 to 65 for centred, and 0 to 44 for other alignments.
void HiddenObjectDisplayItem::strikeThrough() {
    const double y = field_->y() + field_->size().height / 2 - 1;
    const auto line = [&](double left, double length, double thickness) {
        overlay_->graphics().clear();
        overlay_->graphics().drawLine({left, y}, {left + length, y}, {thickness, STRIKE_COLOR});
    };

    const double word = field_->textWidth();
    switch (field_->defaultFormat().align) {
    case TextAlign::Right:
        return line(box_.width - word - 4, word + 2, 1);
    case TextAlign::Center:
        return line((box_.width - word) / 2, word, 2);
    default:
        return line(0, word + 4, 2);
    }
}

} // namespace gamemodule
