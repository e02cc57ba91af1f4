/*
 * Describes three particle effects as emitters: a rate, an image, the start values of a new
 * particle and the actions applied to it afterwards. Smoke and fire particles get a lifetime,
 * whereas snowflakes last until they leave an area. y grows downwards, so negative angles and
 * negative y speeds point up.
 */
#include "gamemodule/engine/menu/particles/Emitters.h"

#include "runtime/core/Random.h"
#include "runtime/display/Shape.h"
#include "runtime/particles/ParticleActions.h"
#include "runtime/particles/Zones.h"

#include <numbers>

namespace gamemodule {

using namespace runtime;
using namespace runtime::particles;

namespace {

constexpr double PI = std::numbers::pi;
/// Enough for a dot to stay round when the smoke has grown to fifteen times its size.
constexpr int DOT_PIXELS = 32;

/// White, fading from `alpha` at the centre to nothing at the rim.
ParticleImage softEllipse(Size size, double alpha) {
    constexpr double RADIUS = DOT_PIXELS / 2;
    Shape shape;
    // The gradient runs from the centre at (16, 16) to the rim at (32, 16).
    shape.graphics().fillEllipse({0, 0, DOT_PIXELS, DOT_PIXELS},
                                 GradientFill{.kind = GradientFill::Kind::Radial,
                                              .from = {RADIUS, RADIUS},
                                              .to = {DOT_PIXELS, RADIUS},
                                              .stops = {{0, 0xFFFFFF, alpha}, {1, 0xFFFFFF, 0}}});
    const PicturePtr picture = Picture::create(DOT_PIXELS, DOT_PIXELS);
    picture->draw(shape);
    // The picture keeps its 32 pixels whatever size it is shown at: radialDot(2) shows it as 4 by
    // 4.
    return {picture, size};
}

ParticleImage radialDot(double radius) {
    return softEllipse({2 * radius, 2 * radius}, 1);
}

/// Long in the direction of flight, so that the blobs join into tongues.
ParticleImage FireBlob() {
    return softEllipse({22, 9}, 0.7);
}

} // namespace

Emitter Snowfall() {
    return Emitter({
        .rate = 150,
        .image = radialDot(2),
        .initialise =
            [](Particle& flake) {
                // The line lies above the visible top yet inside the area of dieOutside(), which
                // starts at -10; flakes born beyond that limit would be removed at once.
                flake.position = pointOnLine({-5, -5}, {655, -5});
                // Falling from -5 to the limit at 470 takes about 475 / 65 = 7.3 units of time, so
                // at a rate of 150 some 1,100 flakes are alive.
                flake.velocity = {0, 65};
                flake.scale = randomBetween(0.75, 2);
            },
        .actions = {move(), dieOutside({-10, -10, 680, 480}), randomDrift(20, 20)},
    });
}

Emitter Smoke(Point source) {
    return Emitter({
        .rate = 10,
        .position = source,
        .image = radialDot(6),
        .initialise =
            [](Particle& puff) {
                puff.lifetime = randomBetween(11, 12);
                // The angles span about 26 degrees around straight up. The 12-wide dot grows to
                // 180 over its life, which turns this narrow jet into a broad plume.
                puff.velocity = pointInRingSector(30, 40, -4 * PI / 7, -3 * PI / 7);
            },
        .actions = {age(), move(), linearDrag(0.01), scaleOverLife(1, 15), fade(0.15, 0), randomDrift(15, 15)},
    });
}

Emitter Fire(Point source) {
    return Emitter({
        .rate = 60,
        .position = source,
        .image = FireBlob(),
        .initialise =
            [](Particle& blob) {
                blob.lifetime = randomBetween(2, 3);
                blob.position = pointInDisc(3);
                // Any direction in the upper half, even sideways; the steady upward acceleration
                // then bends the blobs into a flame, while the drag holds their speed down.
                blob.velocity = pointInRingSector(10, 30, -PI, 0);
            },
        .actions = {age(), move(), linearDrag(1), accelerate(0, -30), colorChange(0xFFFFCC00, 0x00CC0000),
                    scaleOverLife(1, 1.2), rotateToDirection()},
    });
}

} // namespace gamemodule
