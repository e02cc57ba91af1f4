#pragma once

#include "gamemodule/engine/GameElement.h"
#include "runtime/xml/XmlElement.h"

#include <memory>
#include <optional>
#include <vector>

namespace gamemodule {

class HiddenObjectDisplayItem;
class HiddenObjectInterface;
class HiddenObjectItem;
class SceneTextEffect;

/// Each takes the place of the list element's attribute of the same name.
struct GridOptions {
    std::optional<int> hCount;
    std::optional<int> vCount;
};

/// The list of what the player has to find. After a level it shows the prompt, and a tap on it moves the game on.
class HiddenObjectFindTheseDisplay : public GameElement {
public:
    using Entries = std::vector<std::shared_ptr<HiddenObjectDisplayItem>>;

    explicit HiddenObjectFindTheseDisplay(HiddenObjectInterface& round);

    /// Takes the list's settings and renders it, so the round must have filled it by then.
    void receiveData(const runtime::XmlElement& data) override;

    void clearItems();
    /// The entry for a scene's `item` element; it shows from the next render on.
    void addItem(const runtime::XmlElement& item);
    const Entries& itemList() const { return itemList_; }

    void renderDisplay(const GridOptions& options = {});
    void itemFound(const HiddenObjectItem& item);
    /// Dims the entries under the prompt, until the next render.
    void showContinue();

private:
    runtime::Size area() const;
    void layOutGrid(const GridOptions& options);
    void layOutColumn();
    void drawEntry(std::size_t index, runtime::Size cell);
    void disposePrompt();

    HiddenObjectInterface& round_;
    runtime::XmlElement myData_;
    Entries itemList_;
    /// Stays until an element gives another.
    double margin_ = 0;
    runtime::SpritePtr entryLayer_ = std::make_shared<runtime::Sprite>();
    std::shared_ptr<SceneTextEffect> prompt_;
    runtime::Handle taps_;
};

} // namespace gamemodule
