/*
 * Draws the entries of the current round from the attributes of the list element, and puts the
 * closing prompt over them. Entries are added first and take their size, style and place only when
 * renderDisplay runs, so a changed list needs a render after it. A render goes through one of two
 * layouts, and both draw each entry by its index in itemList_. It also undoes what showContinue
 * did to the display.
 */
#include "gamemodule/engine/hiddenObject/HiddenObjectFindTheseDisplay.h"

#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/SceneTextEffect.h"
#include "gamemodule/engine/core/Utility.h"
#include "gamemodule/engine/hiddenObject/HiddenObjectDisplayItem.h"
#include "gamemodule/engine/hiddenObject/HiddenObjectInterface.h"
#include "gamemodule/engine/hiddenObject/HiddenObjectItem.h"
#include "runtime/display/input/PointerEvent.h"

#include <algorithm>

namespace gamemodule {

using namespace runtime;

namespace {

constexpr std::pair<std::string_view, EntryStyle> STYLES[] = {{"textRandom", EntryStyle::TextRandom},
                                                              {"picture", EntryStyle::Picture},
                                                              {"shape", EntryStyle::Shape},
                                                              {"random", EntryStyle::Random}};
// Matches the three entries that a picture of the train mode gets, in the order they are added.
constexpr EntryStyle TRAIN_CYCLE[] = {EntryStyle::Picture, EntryStyle::Shape, EntryStyle::Text};

constexpr int DEFAULT_COUNT = 3;
/// A grid of fewer columns keeps their width and is centred.
constexpr int NARROWEST_GRID = 3;
constexpr double PROMPT_MILLISECONDS = 300000;
constexpr double DIMMED_ALPHA = 0.3;

// For "train" the index decides: 0, 1 and 2 give Picture, Shape and Text, and 3 starts again with
// Picture. A name that is not in the table gives Text.
EntryStyle entryStyle(std::string_view itemStyle, std::size_t index) {
    if (itemStyle == "train")
        return TRAIN_CYCLE[index % std::size(TRAIN_CYCLE)];
    for (const auto& [name, style] : STYLES) {
        if (name == itemStyle)
            return style;
    }
    return EntryStyle::Text;
}

// Each value goes through replaceText before it is parsed. The mask keeps the lower 24 bits of the
// colour, so 0xFF123456 becomes 0x123456.
TextFormat entryFormat(const XmlElement& data) {
    const auto filled = [&](std::string_view name) { return Utility::replaceText(data.attribute(name)); };
    TextFormat format{.color = toUnsigned(toNumber(filled("color"))) & 0xFFFFFF,
                      .align = parseTextAlign(filled("align"))};
    if (data.has("font"))
        format.font = filled("font");
    // A size that is not above 0 leaves the default of the format in place.
    if (const double size = toNumber(filled("fontSize")); size > 0)
        format.size = size;
    return format;
}

} // namespace

HiddenObjectFindTheseDisplay::HiddenObjectFindTheseDisplay(HiddenObjectInterface& round) : round_(round) {
    addChild(entryLayer_);
    // Clicks then arrive at the display itself and not at an entry or the prompt.
    setMouseChildren(false);
    taps_ = addEventListener(PointerEvent::CLICK, [this] {
        if (round_.tapToContinue)
            round_.nextLevel2();
    });
}

// The element must be stored first, because the render reads area, layout and margin from it.
void HiddenObjectFindTheseDisplay::receiveData(const XmlElement& data) {
    myData_ = data;
    renderDisplay();
}

void HiddenObjectFindTheseDisplay::clearItems() {
    entryLayer_->removeChildren();
    itemList_.clear();
}

void HiddenObjectFindTheseDisplay::addItem(const XmlElement& item) {
    itemList_.push_back(entryLayer_->addChild(std::make_shared<HiddenObjectDisplayItem>(item)));
}

// Restores full alpha and removes the prompt, so a render also ends the state that showContinue
// set up.
void HiddenObjectFindTheseDisplay::renderDisplay(const GridOptions& options) {
    entryLayer_->setAlpha(1);
    disposePrompt();
    margin_ = myData_.number("margin", margin_);

    // The prompt lets taps through, and the entries may leave most of the area bare.
    graphics().clear();
    // The fill is invisible, but it gives the whole area a surface that can be tapped.
    graphics().fillRect({0, 0, area().width, area().height}, SolidFill{.alpha = 0});

    // Drawing an entry shows it again. Those that do not fit the grid, or all of them under an
    // unknown layoutStyle, stay hidden.
    for (const auto& entry : itemList_)
        entry->setVisible(false);
    const std::string layout = myData_.attribute("layoutStyle", "default");
    if (layout == "grid")
        layOutGrid(options);
    else if (layout == "default")
        layOutColumn();
}

// Compares content, so one find ticks all three entries of a train picture.
void HiddenObjectFindTheseDisplay::itemFound(const HiddenObjectItem& item) {
    for (const auto& entry : itemList_) {
        if (entry->myData.sameContent(item.myData))
            entry->markAsFound();
    }
}

void HiddenObjectFindTheseDisplay::showContinue() {
    disposePrompt();
    const double fontScale = GameState::vars().fontScale;
    // With a fontScale of 1 and an area of 400 by 300, the corner is at 25, 115.
    const Point corner{area().width / 2 - 150 * fontScale - 25, area().height / 2 - 20 * fontScale - 15};
    prompt_ = addChild(round_.makePopup("Tap to continue", SceneTextEffect::FADE, corner, 2, round_.positiveTextColor));
    prompt_->duration = PROMPT_MILLISECONDS;
    prompt_->run();
    entryLayer_->setAlpha(DIMMED_ALPHA);
}

Size HiddenObjectFindTheseDisplay::area() const {
    return {std::max(0.0, myData_.number("width")), std::max(0.0, myData_.number("height"))};
}

void HiddenObjectFindTheseDisplay::layOutGrid(const GridOptions& options) {
    const int columns = options.hCount.value_or(toInt(myData_.number("hCount", DEFAULT_COUNT)));
    const int rows = options.vCount.value_or(toInt(myData_.number("vCount", DEFAULT_COUNT)));
    if (columns < 1 || rows < 1)
        return;

    // Two columns in a width of 300 still get cells of 100, and the shift of 50 centres them.
    const Size cell{area().width / std::max(columns, NARROWEST_GRID), area().height / rows};
    const double shift = columns < NARROWEST_GRID ? (area().width - cell.width * columns) / 2 : 0;
    for (int index = 0; index < std::ssize(itemList_) && index / columns < rows; ++index) {
        const int row = index / columns;
        const int column = index % columns;
        drawEntry(index, cell);
        itemList_[index]->setPosition(shift + column * cell.width, row * cell.height);
    }
}

void HiddenObjectFindTheseDisplay::layOutColumn() {
    for (std::size_t index = 0; index < itemList_.size(); ++index)
        drawEntry(index, area());

    // Sorts a copy, since the index in itemList_ decides the train style. The widths are known
    // only after the drawing above. Pictures have width 0 and go last, and equal widths keep their
    // order.
    Entries widestFirst = itemList_;
    std::ranges::stable_sort(widestFirst, std::greater(), &HiddenObjectDisplayItem::myTextWidth);
    for (std::size_t place = 0; place < widestFirst.size(); ++place)
        widestFirst[place]->setPosition(0, place * area().height / widestFirst.size());
}

void HiddenObjectFindTheseDisplay::drawEntry(std::size_t index, Size cell) {
    HiddenObjectDisplayItem& entry = *itemList_[index];
    entry.formatItemDisplay(entryFormat(myData_), cell.width, cell.height, margin_,
                            entryStyle(myData_.attribute("itemStyle"), index),
                            myData_.attribute("drawBack") != "false");
    entry.setVisible(true);
}

// Empties the member before disposing, so a further call finds nothing to dispose.
void HiddenObjectFindTheseDisplay::disposePrompt() {
    if (const auto prompt = std::exchange(prompt_, nullptr))
        prompt->dispose();
}

} // namespace gamemodule
