/*
 * Turns an XML description into a tree of display objects in two passes. The first walks the whole
 * tree and rejects too many elements or too much text before an object is made. The second builds
 * the objects recursively and counts objects and decoded pixels as it goes. A clip hands each
 * child to its TimelineClip together with the child's XML, which later drives the animation. The
 * limits and the checks on content made here end in reject(), as Parse errors.
 */
#include "runtime/modules/DisplayTree.h"

#include "runtime/core/Error.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/modules/TimelineClip.h"
#include "runtime/text/TextField.h"

#include <algorithm>
#include <array>
#include <map>

namespace runtime {
namespace {

constexpr int MAX_OBJECTS = 2000;
constexpr int MAX_ELEMENTS = 5000;
constexpr std::size_t MAX_ATTRIBUTE_BYTES = 1000;
constexpr std::size_t MAX_TEXT_BYTES = 20000;
// Summed over the distinct pictures of one tree: a picture shown ten times is decoded, and
// counted, once.
constexpr double MAX_PIXELS = 4.0 * Picture::MAX_PIXELS;

/// The children of a clip that describe the clip itself.
constexpr std::array<std::string_view, 3> PROPERTY_ELEMENTS{"frame", "key", "shadow"};

[[noreturn]] void reject(const std::string& reason) {
    throw Error("Bad display tree: " + reason, ErrorId::Parse);
}

bool isOn(const XmlElement& element, std::string_view attribute) {
    return element.attribute(attribute) == "true";
}

Rgb colorOf(const XmlElement& element) {
    return toUnsigned(element.number("color"));
}

// One `blur` attribute sets both axes, and the quality is fixed. An element without attributes
// still gives a shadow, straight from the defaults.
DropShadowFilter readShadow(const XmlElement& shadow) {
    return {.distance = shadow.number("distance", 2),
            .angle = shadow.number("angle", 90),
            .color = colorOf(shadow),
            .alpha = shadow.number("alpha", 1),
            .blurX = shadow.number("blur", 4),
            .blurY = shadow.number("blur", 4),
            .strength = shadow.number("strength", 1),
            .quality = 2};
}

void applyCommonAttributes(const XmlElement& element, DisplayObject& object) {
    object.setName(element.attribute("name"));
    object.setPosition(element.number("x"), element.number("y"));
    object.setScale(element.number("scale", 1));
    object.setRotation(element.number("rotation"));
    object.setAlpha(element.number("alpha", 1));
    // Visible unless the attribute is exactly "false", so a missing attribute or another word
    // leaves the object shown. isOn() works the other way round and wants exactly "true".
    object.setVisible(element.attribute("visible") != "false");
    if (element.attribute("mouseEnabled") == "false")
        object.setMouseEnabled(false);
    if (const XmlElement shadow = element.child("shadow"))
        object.setFilters({readShadow(shadow)});
}

DisplayObjectPtr buildRect(const XmlElement& element) {
    const auto shape = std::make_shared<Shape>();
    const Rect rect{0, 0, element.number("width"), element.number("height")};
    const SolidFill fill{colorOf(element)};
    if (element.has("radius"))
        shape->graphics().fillRoundRect(rect, element.number("radius"), fill);
    else
        shape->graphics().fillRect(rect, fill);
    return shape;
}

DisplayObjectPtr buildText(const XmlElement& element) {
    const auto field = std::make_shared<TextField>(TextFormat{.font = element.attribute("font", "Arial"),
                                                              .size = element.number("size", 12),
                                                              .color = colorOf(element),
                                                              .bold = isOn(element, "bold"),
                                                              .align = parseTextAlign(element.attribute("align")),
                                                              .leading = element.number("leading")});
    // An editable field does not wrap and can be selected whatever `selectable` says; other fields
    // wrap and are selectable only on request.
    const bool editable = isOn(element, "editable");
    field->setSize(element.number("width", 100), element.number("height", 100));
    field->setEmbedFonts(true);
    field->setWordWrap(!editable);
    field->setEditable(editable);
    field->setSelectable(editable || isOn(element, "selectable"));
    // A backslash followed by n in the XML stands for a line break. Trimming comes first, so
    // breaks written this way at either end of the text survive.
    field->setText(replaceAll(trim(element.text()), "\\n", "\n"));
    return field;
}

/// Keys and frame rules are read again on every frame, so a description that is merely large would stall the app.
class SizeCheck {
public:
    // Elements and text add up over the whole tree, while the attribute limit holds for each
    // element alone. Element 5001 is rejected before its children are visited, which also bounds
    // the recursion.
    void add(const XmlElement& element) {
        if (++elements_ > MAX_ELEMENTS)
            reject("it has too many elements");
        textBytes_ += element.text().size();
        if (textBytes_ > MAX_TEXT_BYTES)
            reject("it has too much text");

        std::size_t attributeBytes = 0;
        for (const auto& [name, value] : element.attributes())
            attributeBytes += name.size() + value.size();
        if (attributeBytes > MAX_ATTRIBUTE_BYTES)
            reject("the attributes of an element are too long");

        for (const XmlElement& child : element.children())
            add(child);
    }

private:
    int elements_ = 0;
    std::size_t textBytes_ = 0;
};

class TreeBuilder {
public:
    TreeBuilder(const AssetLookup& assets, Decoding decoding) : assets_(assets), decoding_(decoding) {}

    ClipPtr buildClip(const XmlElement& element) {
        // The clip gets the whole element, since its length and its frame rules are read from
        // there. The root arrives here directly rather than through buildObject(), so it is not
        // counted as an object, and common attributes such as `x` or `alpha` are not applied to
        // it.
        const auto clip = std::make_shared<TimelineClip>(element);
        for (const XmlElement& child : element.children()) {
            if (std::ranges::find(PROPERTY_ELEMENTS, child.name()) == PROPERTY_ELEMENTS.end())
                clip->addTimelineChild(buildObject(child), child);
        }
        if (isOn(element, "button")) {
            clip->setButtonMode(true);
            clip->setMouseChildren(false);
        }
        // Comes after the loop because entering a frame applies keys and rules to the children
        // that the clip has by then.
        if (isOn(element, "playing"))
            clip->gotoAndPlay(1);
        else
            clip->gotoAndStop(1);
        return clip;
    }

private:
    DisplayObjectPtr buildObject(const XmlElement& element) {
        if (++objectCount_ > MAX_OBJECTS)
            reject("it has too many objects");
        const DisplayObjectPtr object = buildContent(element);
        // Runs before the parent clip enters its first frame, so these are starting values that
        // keys and frame rules may override. The name has to be set by then too, as frame rules
        // find children by name.
        applyCommonAttributes(element, *object);
        return object;
    }

    DisplayObjectPtr buildContent(const XmlElement& element) {
        const std::string kind = element.name();
        if (kind == "clip")
            return buildClip(element);
        if (kind == "picture")
            return std::make_shared<Bitmap>(picture(element.attribute("asset")));
        if (kind == "rect")
            return buildRect(element);
        if (kind == "text")
            return buildText(element);
        // The function can end without a return because reject() is marked noreturn.
        reject("it holds the unknown element " + kind);
    }

    PicturePtr picture(const std::string& name) {
        // A reference into the map, so the assignment below fills the cache. A new name starts as
        // a null pointer, which marks it as not yet decoded.
        PicturePtr& decoded = pictures_[name];
        if (!decoded) {
            const auto asset = assets_(name);
            if (!asset)
                reject("it shows the missing picture " + name);
            decoded = asset->makePicture(decoding_);
            pixelCount_ += decoded->width() * decoded->height();
            // Checked after each decoding, so a tree over the limit stops at the picture that
            // crosses it and the remaining ones are not decoded.
            if (pixelCount_ > MAX_PIXELS)
                reject("its pictures are too large");
        }
        return decoded;
    }

    // Held by reference, so a builder must not outlive the lookup; buildDisplayTree() uses it
    // within a single statement.
    const AssetLookup& assets_;
    Decoding decoding_;
    std::map<std::string, PicturePtr> pictures_;
    int objectCount_ = 0;
    double pixelCount_ = 0;
};

} // namespace

ClipPtr buildDisplayTree(const XmlElement& root, const AssetLookup& assets, Decoding decoding) {
    SizeCheck().add(root);
    return TreeBuilder(assets, decoding).buildClip(root);
}

} // namespace runtime
