/*
 * Shows a text as a cached picture and fades, scales or moves it before taking it off its parent.
 * run() finds or renders the picture, resets the look that an earlier run may have changed, and
 * starts the tweens that the flags ask for. Each finished tween lowers a counter, and the last one
 * hides the text, sends the completion event and leaves. dispose() ends the show early and sends
 * no event.
 */
#include "gamemodule/engine/SceneTextEffect.h"

#include "gamemodule/engine/GameState.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tracks.h"

#include <algorithm>
#include <map>

namespace gamemodule {

using namespace runtime;

namespace {

constexpr Size FIELD{700, 100};
/// The field's gutters, and a pixel for the rounding.
constexpr double PADDING = 5;

struct TextPictures {
    std::map<std::string, PicturePtr> byText;
};

PicturePtr render(const std::string& text, const TextFormat& format) {
    TextField field(format);
    field.setSize(FIELD.width, FIELD.height);
    field.setEmbedFonts(true);
    field.setText(text);

    // The field's size caps the picture: a text measuring 900 by 40 gets one of 705 by 45, and
    // what lies beyond is cut off.
    auto picture = Picture::create(toInt(std::min(field.textWidth(), FIELD.width) + PADDING),
                                   toInt(std::min(field.textHeight(), FIELD.height) + PADDING));
    picture->draw(field);
    return picture;
}

} // namespace

SceneTextEffect::SceneTextEffect(std::string text, int effects, double x, double y, std::vector<Filter> filters,
                                 std::optional<TextFormat> format)
    : text(std::move(text)), textx(x), texty(y), effects(effects),
      startFormat(format.value_or(TextFormat{.font = GameState::get("font1").toText(), .size = 20})) {
    // The picture covers only the measured width from the field's left edge, so centred or
    // right-aligned text would fall partly or wholly outside it.
    startFormat.align = TextAlign::Left;
    setPosition(x, y);
    setFilters(std::move(filters));
    setMouseEnabled(false);
    setMouseChildren(false);
}

void SceneTextEffect::run() {
    if (text.empty())
        return;
    // The first use of a text creates a null entry, which the reference then fills, so later runs
    // and other instances reuse the picture.
    PicturePtr& picture = single<TextPictures>().byText[text];
    if (!picture)
        picture = render(text, startFormat);

    graphics().clear();
    graphics().fillRect(picture->rect(), PictureFill{.picture = picture, .repeat = false, .smooth = true});
    setVisible(true);
    setPosition(textx, texty);
    setAlpha(1);
    setScale(1);
    startTweens();
}

// Being hidden marks the effect as finished, so a second call, or one after the last tween, does
// nothing.
void SceneTextEffect::dispose() {
    if (!visible())
        return;
    setVisible(false);
    leave();
}

void SceneTextEffect::startTweens() {
    tweens_.clear();
    runningTweens_ = 0;
    const auto start = [this](int effect, TweenTrack track, double seconds, double delaySeconds = 0) {
        if (!(effects & effect))
            return;
        ++runningTweens_;
        tweens_ += tween(std::move(track),
                         {.seconds = seconds, .delaySeconds = delaySeconds, .alongside = true, .onComplete = [this] {
                              tweenEnded();
                          }});
    };

    // With the default 3000 ms, the fade waits 1 s and takes 1.5 s, ending at 2.5 s. The other
    // effects take the full 3 s, so any of them outlasts the fade.
    const double seconds = duration / 1000;
    start(FADE, alphaTo(*this, 0), seconds / 2, seconds / 3);
    // Anything but the text "false", an unset value included, stops here. If FADE is not among the
    // flags either, no tween runs and the text stays until dispose().
    if (GameState::vars().simpleTextOverlays != "false")
        return;
    start(ZOOMIN, scaleTo(*this, 2), seconds);
    start(ZOOMOUT, scaleTo(*this, 0.5), seconds);
    start(FLOAT, yTo(*this, texty - 20), seconds);
    start(SLIDERIGHT, xTo(*this, textx + 100), seconds);
}

void SceneTextEffect::tweenEnded() {
    if (--runningTweens_ > 0)
        return;
    // A handler, or the removal from the parent, may drop the last outside reference while this
    // method still runs.
    const auto keepAlive = shared();
    setVisible(false);
    dispatchEvent(Event(COMPLETED_EVENT));
    leave();
}

void SceneTextEffect::leave() {
    tweens_.clear();
    graphics().clear();
    removeFromParent();
}

} // namespace gamemodule
