/*
 * Checks the rules of the round on their own, without a screen or a running game. They cover which
 * pictures are chosen, how groups are asked, which picture a tap hits, what finds and misses are
 * worth, and how time is counted and shown. Where chance matters, a test queues the random draws
 * in advance, so the number and order of draws a rule makes are part of what is tested.
 */
#include "gamemodule/engine/hiddenObject/rules/GroupFind.h"
#include "gamemodule/engine/hiddenObject/rules/HitTest.h"
#include "gamemodule/engine/hiddenObject/rules/ItemPools.h"
#include "gamemodule/engine/hiddenObject/rules/LevelClock.h"
#include "gamemodule/engine/hiddenObject/rules/Scoring.h"
#include "support/AppTest.h"

namespace gamemodule {
namespace {

using namespace runtime;
using namespace testing;

class RoundRules : public support::AppTest {
public:
    /// The ids count up from 0 for "always", from 10 for "feature" and from 20 for "normal".
    static ItemPools poolsOf(ItemId always, ItemId features, ItemId normals) {
        ItemPools pools;
        for (ItemId id = 0; id < always; ++id)
            pools.add(id, ItemType::Always);
        // The offsets keep the kinds apart for up to ten ids each, so an expected id also tells
        // its kind.
        for (ItemId id = 0; id < features; ++id)
            pools.add(10 + id, ItemType::Feature);
        for (ItemId id = 0; id < normals; ++id)
            pools.add(20 + id, ItemType::Normal);
        return pools;
    }
};

TEST_F(RoundRules, AlwaysComesFirstThenFeaturesThenNormalsAndNothingTwice) {
    ItemPools pools = poolsOf(2, 2, 6);
    pools.shuffle();
    // Two always, two features and three of the six normals make seven. The next call asks for
    // nine but gets only the three normals left, and after that the pools are empty.
    const auto first = pools.take(7);
    EXPECT_THAT(first, ElementsAre(1, 0, 10, 11, Ge(20), Ge(20), Ge(20)));
    EXPECT_THAT(pools.take(9), AllOf(SizeIs(3), Each(Not(AnyOfArray(first)))));
    EXPECT_THAT(pools.take(1), IsEmpty());
}

TEST_F(RoundRules, FeaturesBeyondThreeComeOnlyBetweenNormals) {
    random->queued = {0.69, 0.7, 0.1};
    // Seven are asked for but six come: once both normals are used up, the last feature, 10, has
    // none to follow and stays behind.
    EXPECT_THAT(poolsOf(0, 5, 2).take(7), ElementsAre(14, 13, 12, 21, 11, 20));
}

TEST_F(RoundRules, AMultiLocationGroupYieldsOneEntryInItsLeadersPlace) {
    // The first entry marked multiLocation leads its group, and later entries of the same name
    // join even without the mark. The key at 1 comes before the leader, so it stays an entry of
    // its own.
    const auto scene = XmlElement::parse(R"(<scene><item name="key" x="1"/>
        <item name="key" x="2" multiLocation="true"/><item name="cup" x="3"/><item name="key" x="4"/>
        <item name="key" x="5" multiLocation="true"/><item name="hat" x="6" multiLocation="true"/></scene>)");
    const auto places = [&](bool scramble, double chance) {
        random->queued = {chance};
        std::string xs;
        for (const auto& entry : sceneEntries(scene, scramble))
            xs += entry.attribute("x");
        return xs;
    };
    EXPECT_EQ(places(false, 0.9), "1236");
    EXPECT_EQ(places(true, 0.3), "1236");
    // The group has three places, 2, 4 and 5. A draw of 0.4 times 3 is 1.2 and picks the second,
    // 0.3 gives 0.9 and the first, and 0.9 gives 2.7 and the last.
    EXPECT_EQ(places(true, 0.4), "1436");
    EXPECT_EQ(places(true, 0.9), "1536");
}

TEST_F(RoundRules, GroupsAreAskedInPartAndThenForAllThatIsLeft) {
    GroupFind groups;
    // Each offer takes one draw and is accepted below 0.6, so 0.59 lets the tools in and 0.6 keeps
    // the hats out.
    random->queued = {0, 0, 0, 0.59, 0.6, 0, 0};
    for (ItemId id = 0; id < 3; ++id)
        groups.offer(id, "fruit");
    EXPECT_TRUE(groups.offer(3, "tools"));
    EXPECT_FALSE(groups.offer(4, "hats"));

    EXPECT_THAT(*groups.setUp(), FieldsAre("fruit", ElementsAre(0, 1, 2), 1));
    groups.markFound(1);
    groups.nextGroup();
    EXPECT_THAT(*groups.setUp(), FieldsAre("tools", ElementsAre(3), 1));
    groups.markFound(3);
    groups.nextGroup();
    // On the second pass the fruit group asks for both pictures left, where the first pass asked
    // for one of three.
    EXPECT_THAT(*groups.setUp(), FieldsAre("fruit", ElementsAre(0, 2), 2));
    groups.markFound(0);
    groups.nextGroup();
    EXPECT_THAT(*groups.setUp(), FieldsAre("fruit", ElementsAre(2), 1)) << "an emptied group is passed over";
    groups.markFound(2);
    EXPECT_FALSE(groups.setUp());
}

TEST_F(RoundRules, ATapFindsTheNearestBoxWithinReachAndTheLaterOfTwo) {
    const Rect boxes[] = {{100, 100, 50, 50}, {140, 100, 50, 50}};
    // The reach is 30 and is measured in a straight line to the box. (82, 76) is 18 and 24 away
    // from the corner, exactly 30, while (78, 78) is 22 both ways, about 31. (139, 120) lies
    // inside the first box and only near the second. (145, 120) lies in both, so the later one
    // wins.
    const std::pair<Point, std::optional<std::size_t>> cases[] = {{{70, 120}, 0},  {{69.5, 120}, {}}, {{82, 76}, 0},
                                                                  {{78, 78}, {}},  {{139, 120}, 0},   {{145, 120}, 1},
                                                                  {{145, 180}, 1}, {{221, 120}, {}}};
    for (const auto& [tap, found] : cases)
        EXPECT_EQ(nearestBox(boxes, tap, TAP_TOLERANCE), found) << tap.x << ", " << tap.y;
}

TEST_F(RoundRules, FiveMissesAreFreeAndHitsWinUpToFourBack) {
    Scoring scoring;
    const auto freeMissesAfter = [&](int hits) {
        while (hits-- > 0)
            scoring.countHit();
        int misses = 0;
        // Runs until a miss costs something, which uses up every free one. Each later call
        // therefore starts from none and shows what its hits win back.
        while (scoring.countMiss())
            ++misses;
        return misses;
    };
    EXPECT_EQ(freeMissesAfter(2), 5);
    EXPECT_EQ(freeMissesAfter(0), 0);
    EXPECT_EQ(freeMissesAfter(1), 1);
    EXPECT_EQ(freeMissesAfter(9), 4);
}

TEST_F(RoundRules, BonusPointsAreRoundedToTensAndAPicturesOwnPointsOnlyDouble) {
    Scoring scoring;
    scoring.offerBonusRound(1.5, 4);
    // 50 times 1.5 is 75, rounded to 80. Rounding comes before doubling, or the next line would
    // give 150 instead of 160.
    EXPECT_EQ(scoring.pointsForFind({}, false), 80);
    EXPECT_EQ(scoring.pointsForFind({}, true), 160);
    EXPECT_EQ(scoring.pointsForFind(75, false), 75);
    EXPECT_EQ(scoring.pointsForFind(75, true), 150);
}

TEST_F(RoundRules, TheClockShowsBegunSecondsAndDoesNotDrift) {
    // A second that has begun is shown whole, so 59.3 reads 1:00, and 0:00 appears only when no
    // time is left.
    for (const auto& [seconds, shown] : {std::pair{180.0, "3:00"}, {59.3, "1:00"}, {9, "0:09"}, {0, "0:00"}})
        EXPECT_EQ(LevelClock::format(seconds), shown);

    double time = LevelClock::START;
    // 1600 ticks of a tenth of a second take 160 from 180. The exact comparison would fail if the
    // rounding errors of the single steps added up.
    for (int tick = 0; tick < 1600; ++tick)
        time = LevelClock::afterTick(time, 1);
    EXPECT_EQ(time, 20);
}

} // namespace
} // namespace gamemodule
