#include "runtime/display/Bitmap.h"
#include "runtime/imaging/WaterRipple.h"
#include "runtime/particles/BitmapRenderer.h"
#include "runtime/particles/ParticleActions.h"
#include "support/AppTest.h"

namespace runtime {
namespace {

using namespace particles;

using ParticleTest = support::AppTest;

TEST_F(ParticleTest, EmissionIsSteadyAndLivesEnd) {
    Emitter emitter({.rate = 2, .initialise = [](Particle& particle) { particle.lifetime = 5; }, .actions = {age()}});
    emitter.runAhead(3, 0.125);
    EXPECT_EQ(emitter.particles().size(), 6u);
    emitter.runAhead(20, 0.125);
    EXPECT_EQ(emitter.particles().size(), 10u);
}

TEST_F(ParticleTest, ActionsStepAParticle) {
    Particle particle{.velocity = {8, 0}, .lifetime = 2};
    for (const auto& action : {age(), move(), linearDrag(1), accelerate(0, -8), scaleOverLife(1, 5),
                               colorChange(0xFFFFCC00, 0x00CC0000), rotateToDirection(), dieOutside({0, -1, 5, 2})})
        action(particle, 0.5);
    EXPECT_EQ(particle.position, (Point{4, 0}));
    EXPECT_EQ(particle.velocity, (Point{4, -4}));
    EXPECT_DOUBLE_EQ(particle.rotation, -45);
    EXPECT_EQ(particle.scale, 2);
    EXPECT_EQ(particle.color, 0xF29900u);
    EXPECT_NEAR(particle.alpha, 0.75, 0.01);
    EXPECT_FALSE(particle.dead);

    linearDrag(3)(particle, 0.5);
    EXPECT_EQ(particle.velocity, Point());
    dieOutside({0, -1, 3, 2})(particle, 0.5);
    EXPECT_TRUE(particle.dead);
}

TEST_F(ParticleTest, TheCanvasTintsAndClipsAndAStallEmitsNoClump) {
    const auto renderer = stage().addChild(std::make_shared<BitmapRenderer>(50, 50));
    renderer->addEmitter(Emitter({.rate = 100,
                                  .position = {45, 20},
                                  .image = {Picture::create(2, 2, false, 0xFFFF00), {20, 20}},
                                  .initialise = [](Particle& particle) { particle.color = 0x80FFFF; }}));
    renderer->start();
    clock->now += 60000;
    settle();
    EXPECT_EQ(renderer->emitters().at(0).particles().size(), 10u);
    EXPECT_EQ(pixel(37, 20), 0x80FF00u);
    EXPECT_EQ(pixel(52, 20), 0u);
}

using WaterRippleTest = support::AppTest;

TEST_F(WaterRippleTest, DropsDisplaceWhatTheirWavesReachAndNeverBuildUp) {
    const auto picture = Picture::create(250, 61, false);
    for (int x = 0; x < 250; ++x)
        picture->fillRect({x * 1.0, 0, 1, 61}, 0xFF000000 | x);
    const auto bitmap = std::make_shared<Bitmap>(picture);
    const auto displaced = [&](int x) { return bitmap->picture()->pixel(x, 30) != picture->pixel(x, 30); };
    {
        WaterRipple water(bitmap, 50, 8);
        water.drop({30, 30}, 30, 1);
        frames();
        EXPECT_TRUE(displaced(45));
        EXPECT_FALSE(displaced(200));

        for (int frame = 0; frame < 300; ++frame) {
            water.drop({30, 30}, 30, 1);
            frames();
        }
        for (int x = 0; x < 250; x += 7)
            EXPECT_NEAR(bitmap->picture()->pixel(x, 30) & 0xFF, x, 25);
        water.drop({150, 30}, 30, 0);
        water.setPresence(0);
        frames();
        EXPECT_FALSE(displaced(165));
    }
    EXPECT_EQ(bitmap->picture(), picture);
}

} // namespace
} // namespace runtime
