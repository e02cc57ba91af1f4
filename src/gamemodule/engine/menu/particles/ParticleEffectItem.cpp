/*
 * Picks a builder function by the effect's name, adds the renderer it returns as a child and
 * starts it. The item holds on to the renderer so that dispose() can stop it. An unknown name
 * leaves renderer_ null and the item with nothing but its medium.
 */
#include "gamemodule/engine/menu/particles/ParticleEffectItem.h"

#include "gamemodule/engine/menu/particles/Emitters.h"
#include "runtime/particles/BitmapRenderer.h"
#include "runtime/particles/DisplayObjectRenderer.h"

namespace gamemodule {

using namespace runtime;

namespace {

// The sources below are points on this square canvas, so they have to change along with it.
constexpr int CANVAS_SIDE = 400;
constexpr Point SMOKE_SOURCE{280, 189};
/// The later ones are drawn over the earlier ones.
constexpr Point FLAME_SOURCES[] = {{268, 295}, {243, 293}, {312, 294}, {291, 294}};

std::shared_ptr<ParticleRenderer> makeSnow() {
    Emitter snowfall = Snowfall();
    // Longer than the roughly 7.3 that a flake needs to fall through, so the snow already fills
    // the whole height when it first appears.
    snowfall.runAhead(10, 0.1);
    const auto renderer = std::make_shared<DisplayObjectRenderer>();
    renderer->addEmitter(std::move(snowfall));
    return renderer;
}

std::shared_ptr<ParticleRenderer> makeSmoke() {
    const auto renderer = std::make_shared<BitmapRenderer>(CANVAS_SIDE, CANVAS_SIDE);
    renderer->addEmitter(Smoke(SMOKE_SOURCE));
    return renderer;
}

std::shared_ptr<ParticleRenderer> makeFire() {
    const auto renderer = std::make_shared<BitmapRenderer>(CANVAS_SIDE, CANVAS_SIDE);
    // Separate emitters share one canvas, so the flames burn independently.
    for (const Point source : FLAME_SOURCES)
        renderer->addEmitter(Fire(source));
    return renderer;
}

constexpr std::pair<std::string_view, std::shared_ptr<ParticleRenderer> (*)()> EFFECTS[] = {
    {"snow", makeSnow},
    {"smoke", makeSmoke},
    {"fire", makeFire},
};

} // namespace

void ParticleEffectItem::create() {
    // Runs first because later children lie on top: the effect has to be added after the medium.
    MenuItemBase::create();
    for (const auto& [name, make] : EFFECTS) {
        if (name == myData.attribute("effectName")) {
            renderer_ = addChild(make());
            renderer_->start();
        }
    }
}

void ParticleEffectItem::dispose() {
    if (renderer_)
        renderer_->stop();
    MenuItemBase::dispose();
}

} // namespace gamemodule
