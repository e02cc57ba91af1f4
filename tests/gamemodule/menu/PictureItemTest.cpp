/*
 * Checks the items that show pictures: scene grids, gallery, shared picture, viewer, ad units and
 * particle effects. Cuts are tested with charts whose colours encode their own coordinates, so
 * that reading two corners of the result tells which part of the source it shows. Helpers fill the
 * shared asset library and document, and what they add stays for the rest of the test, so the
 * order of the steps within a test matters. Other checks read single pixels, bounds or the actions
 * recorded by MenuTest.
 */
#include "menu/MenuTest.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/input/KeyEvent.h"
#include "support/LoopbackServer.h"

namespace gamemodule {
namespace {

using namespace runtime;

class PictureItemTest : public MenuTest {
public:
    /// Each pixel's red is its x and its green its y, so a cut tells where it came from.
    static PicturePtr chart(int width, int height) {
        // Sides must not exceed 256: a colour channel holds 0 to 255, so x = 256 would read back
        // as 0.
        const auto picture = Picture::create(width, height, false);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                picture->setPixel(x, y, 0xFF000000 | x << 16 | y << 8);
        }
        return picture;
    }

    /// The part of a chart that `area` of the picture shows, to within the blur of scaling.
    static void expectShows(const Picture& picture, const Rect& area, const Rect& source) {
        // Two opposite corners settle the place and the scale. For a source of {50, 0, 100, 100}
        // the first pixel must have red 50 and green 0, the last red 149 and green 99.
        const Argb first = picture.pixel(toInt(area.x), toInt(area.y));
        const Argb last = picture.pixel(toInt(area.right() - 1), toInt(area.bottom() - 1));
        EXPECT_NEAR(first >> 16 & 0xFF, source.x, 2);
        EXPECT_NEAR(first >> 8 & 0xFF, source.y, 2);
        EXPECT_NEAR(last >> 16 & 0xFF, source.right() - 1, 2);
        EXPECT_NEAR(last >> 8 & 0xFF, source.bottom() - 1, 2);
    }

    static void setImages(const std::vector<PicturePtr>& pictures) {
        AssetLibrary::DataArray images;
        for (const auto& picture : pictures)
            images.push_back(std::make_shared<Bitmap>(picture));
        // Replaces the whole list, so pictures from an earlier step are gone.
        AssetLibrary::data()["images"] = images;
    }

    static void addImageSet(const std::string& content) {
        // Adds one more set behind those already there, so the calls must come in the order of the
        // images they belong to.
        DataXML::xml().appendChild("imageSet").replaceWith(XmlElement::parse("<imageSet>" + content + "</imageSet>"));
    }

    /// Cells of 100 by 100, 110 apart, for scenes 0 to 3; scene 1 has no picture and scene 4 no cell.
    void showLevelGrid() {
        for (const char* scene : {"0", "2", "3", "4"})
            addPicture(std::string("images/thumbs/") + scene + ".jpg", 50, 25, RED);
        for (const char* action : {"newGame", "setScene"})
            watch(action);
        // Scenes 0 to 2 are open and scene 3 is locked.
        run("setVar,totalScenes,5;setVar,highestSceneReached,2");
        show("<item type='hoSceneSelector' y='10' width='210' height='210' hCount='2' vCount='2'/>");
    }
};

TEST_F(PictureItemTest, TheLevelGridOpensTheScenesReached) {
    showLevelGrid();
    // Pictures of 50 by 25 grow to 100 by 50 in their cells, so the second row ends at 110 + 50 =
    // 160. The bounds leave out the item's own y of 10, which the pixel positions below include.
    EXPECT_EQ(item().bounds(), (Rect{0, 0, 210, 160}));
    EXPECT_EQ(pixel(150, 30), BLACK);
    EXPECT_EQ(pixel(50, 140), RED);
    // A locked scene is drawn at about a twentieth of its strength: 255 * 0.05 is nearly 13.
    EXPECT_NEAR(pixel(150, 140) >> 16, 13, 1);

    tap({150, 140});
    EXPECT_EQ(takeFired(), "");
    tap({50, 140});
    EXPECT_EQ(takeFired(), "newGame setScene,2");
    EXPECT_EQ(var("derorResetScore") + var("mouseEmulatedMoveAmount"), "true25");
    // The pointer now rests on the thumbnail, which adds about half of full blue to its red.
    EXPECT_NEAR(pixel(50, 140) & 0xFF, 128, 1);
}

// A locked cell and a point outside the grid give nothing. (5, 15) is inside scene 0, as the grid
// starts at y = 10.
TEST_F(PictureItemTest, TheEmulatedCursorClicksOnlyOpenThumbnailsThatAreShown) {
    emulateMouse();
    showLevelGrid();
    const std::pair<std::string, const char*> cases[] = {
        {"5,15", "newGame setScene,0"}, {"150,140", ""}, {"50,140", "newGame setScene,2"}, {"400,400", ""}};
    for (const auto& [position, actions] : cases) {
        run("setCursorPosition," + position);
        frames();
        press(Key::ENTER);
        EXPECT_EQ(takeFired(), actions) << position;
    }
}

// By default sceneSelector cuts the middle square: 200 by 100 gives x = 50. A full image is made
// 200 wide and keeps its shape, so 250 by 100 becomes 200 by 80. hoSceneSelector uses the full
// image unless a portrait crop applies, which takes half as much width as height.
TEST_F(PictureItemTest, ThumbnailsAreCutByTheFirstRuleThatApplies) {
    const std::string portrait = "<cropOffset id='0.0' mode='portrait' percent='0.2'/>";
    const struct {
        std::string item;
        Size picture;
        Rect source;
        Size thumbnail;
    } cases[] = {
        {"type='sceneSelector'>", {200, 100}, {50, 0, 100, 100}, {100, 100}},
        {"type='sceneSelector'>" + portrait, {100, 200}, {0, 70, 100, 100}, {100, 100}},
        {"type='sceneSelector' useFullImage='true'>", {250, 100}, {0, 0, 250, 100}, {200, 80}},
        {"type='sceneSelector' useFullImage='true'>" + portrait, {200, 100}, {80, 0, 50, 100}, {100, 200}},
        {"type='hoSceneSelector'>" + portrait, {200, 100}, {80, 0, 50, 100}, {100, 200}},
        {"type='hoSceneSelector'>", {100, 50}, {0, 0, 100, 50}, {200, 100}},
    };
    const auto cut = [&](const std::string& rest) {
        // The cut picture is kept in the library under this name. Erasing it first makes sure that
        // the result comes from this build, which the check for nullptr at the end depends on.
        AssetLibrary::data().erase("sceneThumb0");
        show("<item width='100' height='100' hCount='1' vCount='1' " + rest + "</item>");
        return AssetLibrary::getBitmap("sceneThumb0");
    };
    run("setVar,totalScenes,1");
    for (const auto& test : cases) {
        SCOPED_TRACE(test.item);
        setImages({chart(toInt(test.picture.width), toInt(test.picture.height))});
        const PicturePtr thumbnail = cut(test.item);
        EXPECT_EQ(thumbnail->rect(), (Rect{0, 0, test.thumbnail.width, test.thumbnail.height}));
        expectShows(*thumbnail, thumbnail->rect(), test.source);
    }

    // A thumbArea beats useFullImage and is cut without scaling. The picture is still the last
    // row's, 100 by 50, which is large enough for the area.
    addImageSet("<thumbArea x='10' y='20' width='30' height='25'/>");
    expectShows(*cut("type='sceneSelector' useFullImage='true'>"), {0, 0, 30, 25}, {10, 20, 30, 25});
    // With a ready-made thumbnail in the library nothing is cut at all.
    addPicture("images/thumb_0.png", 5, 5, RED);
    EXPECT_EQ(cut("type='sceneSelector'>"), nullptr);
}

// The middle image's set has no thumbArea, so it gets no thumbnail, and the remaining two are
// centred: (430 - 230) / 2 = 100. The second thumbnail still selects 2, the index in the image
// list. Only the selected one shows its plain colour.
TEST_F(PictureItemTest, TheGalleryMirrorsItsVariable) {
    const auto red = Picture::create(60, 60, false, RED);
    setImages({red, red, red});
    addImageSet("<thumbArea width='40' height='20'/>");
    addImageSet("");
    addImageSet("<thumbArea width='40' height='20'/>");
    GameState::set("galleryScene", 0);
    show("<item type='gallerySelector' width='430' height='70' vCount='1' backgroundColor='0x0000FF'/>");
    frames();
    EXPECT_EQ(item().bounds(), (Rect{100, 0, 230, 70}));
    EXPECT_EQ(pixel(105, 5), BLUE);
    EXPECT_EQ(pixel(150, 30), RED);
    EXPECT_NE(pixel(260, 30), RED);

    tap({260, 30});
    // Moves the pointer away so that the colours read below come from the selection and not from
    // pointing.
    hover({500, 500});
    frames();
    EXPECT_EQ(GameState::get("galleryScene"), "2");
    EXPECT_NE(pixel(150, 30), RED);
    EXPECT_EQ(pixel(260, 30), RED);
}

// For a 4:3 picture the styles mean whole, centre, top, bottom, left and right: style 5 starts at
// x = 200 - 160 = 40. For a wide picture 3, 4 and 5 slide the cut from left to right; for a tall
// one 3 is the top and 5 the bottom, at y = 240 - 90 = 150.
TEST_F(PictureItemTest, TheSharedPictureIsFramedByItsStyle) {
    AssetLibrary::registerBitmap("fourByThree", chart(200, 150));
    AssetLibrary::registerBitmap("wide", chart(240, 120));
    AssetLibrary::registerBitmap("tall", chart(120, 240));
    const auto frame = [&](const std::string& source, const Value& style) {
        GameState::set("sharedPictureCropStyle", style);
        show("<item type='sharedPicture' source='" + source + "' width='160' height='120' action='note'/>");
    };
    const std::tuple<const char*, int, Rect> cases[] = {
        {"fourByThree", 0, {0, 0, 200, 150}},  {"fourByThree", 1, {20, 15, 160, 120}},
        {"fourByThree", 2, {20, 0, 160, 120}}, {"fourByThree", 3, {20, 30, 160, 120}},
        {"fourByThree", 4, {0, 15, 160, 120}}, {"fourByThree", 5, {40, 15, 160, 120}},
        {"wide", 2, {0, 0, 240, 120}},         {"wide", 3, {0, 0, 160, 120}},
        {"wide", 4, {40, 0, 160, 120}},        {"wide", 5, {80, 0, 160, 120}},
        {"tall", 3, {0, 0, 120, 90}},          {"tall", 5, {0, 150, 120, 90}},
    };
    for (const auto& [source, style, area] : cases) {
        SCOPED_TRACE(source + toText(style));
        frame(source, toText(style));
        expectShows(*stage().snapshot(), {0, 0, 160, 120}, area);
    }

    frame("wide", 0);
    // Style 0 keeps the shape: 240 by 120 shrinks to 160 by 80, leaving white bars of 20 above and
    // below.
    EXPECT_EQ(pixel(80, 19), WHITE);
    expectShows(*stage().snapshot(), {0, 20, 160, 80}, {0, 0, 240, 120});
    tap({80, 60});
    EXPECT_EQ(takeFired(), "note");
    // A style that is unset, beyond the range or not whole shows nothing.
    for (const Value& style : {Value(), Value(6), Value(0.5)}) {
        frame("wide", style);
        EXPECT_TRUE(item().bounds().empty());
    }
}

// The index is worked out as {n}-1 and the picture is fitted and centred: 20 by 10 becomes 100 by
// 50 at y = 25. Capture mode shows nothing here.
TEST_F(PictureItemTest, TheViewerFollowsItsIndex) {
    setImages({Picture::create(20, 10, false, RED), Picture::create(10, 20, false, BLUE)});
    run("setVar,n,1;setVar,off,false");
    const std::string viewer = "<item type='sceneViewer' id='{n}-1' width='100' height='100' ";
    show(viewer + "/>" + viewer + "skipUpdate='true' visibleVar='off' contrainImageWithinBounds='false'/>" + viewer +
         "mode='capture'/>");
    EXPECT_EQ(item().bounds(), (Rect{0, 25, 100, 50}));
    EXPECT_TRUE(item(2).bounds().empty());

    run("setVar,n,2");
    frames();
    EXPECT_EQ(item().bounds(), (Rect{25, 0, 50, 100}));
    // skipUpdate freezes this viewer: it keeps the first picture at its own size and stays visible
    // although its variable is false.
    EXPECT_EQ(item(1).bounds(), (Rect{0, 0, 20, 10}));
    EXPECT_TRUE(item(1).visible());

    // "many-1" is no number, so the viewer goes empty instead of keeping the last picture.
    run("setVar,n,many");
    frames();
    EXPECT_TRUE(item().bounds().empty());
}

// The enter action comes after the items, so its note proves that the build got past all of them.
TEST_F(PictureItemTest, MissingListsAndAbsurdSizesSpareTheRestOfTheMenu) {
    const std::string items = R"(<item type="sceneSelector" hCount="0"/><item type="gallerySelector" vCount="x"/>
        <item type="hoSceneSelector" width="1e12" height="1e12" hCount="1e99"/><item type="sceneViewer" id="7"/>
        <item type="sharedPicture" source="red" width="1e9" height="1e9"/>
        <item type="bar" varName="totalScenes" maxValue="1e-99" width="x" height="1e99" x="{unset}" fadeInAfter="x"/>
        <item type="button" medium="text" fontsize="x" width="1e99" height="-5" leading="1e99" scaleX="1e99">
          <filter type="dropShadow" blurX="1e99" blurY="x" distance="x" quality="1e9" strength="-1"/></item>
        <enterAction action="note,built"/>)";
    run("setVar,totalScenes,2000000000;setVar,sharedPictureCropStyle,2");
    // The first build finds no images and no "red"; the second finds one picture, a null entry and
    // an absurd thumbArea.
    show(items);
    setImages({addPicture("red", 8, 8, RED), nullptr});
    addImageSet("<thumbArea width='1e9' height='-4'/>");
    show(items);
    frames();
    EXPECT_NO_THROW(stage().snapshot());
    EXPECT_EQ(takeFired(), "note,built note,built");
}

TEST_F(PictureItemTest, AdUnitsAreRequestedOnceAndNeverRunAProgram) {
    support::LoopbackServer server;
    // Answers pool requests with a blue picture and the other kind with a module that names a
    // program, which must not start.
    server.answer("/unit", [](const auto& request) -> support::LoopbackServer::Reply {
        if (request.query.contains("poolid"))
            return {support::pngBytes(300, 250, 0xFF0000FF)};
        return {support::ModuleBuilder().set("program", "intruder").bytes()};
    });
    restart({.buildSettings = {{"adUnitServer", server.url() + "/unit"}}});
    begin();
    app().addProgram("intruder", [] {
        ADD_FAILURE() << "the ad unit's program ran";
        return std::make_shared<Sprite>();
    });
    // Hides the ad with pool 99 while the menu is built. Its number must be missing from the
    // requests even after `on` turns true.
    run("setVar,on,false");
    show(R"(<item type="static" medium="rectFilled" color="0xFFFFFF" width="600" height="600"/>
            <item type="cpmstar2" y="300" contentSpotId="7Q"/><item type="cpmstar" poolID="0x10"/>
            <item type="cpmstar" poolID="99" x="300" visibleVar="on"/>)");
    const auto& loader = dynamic_cast<Sprite&>(*item(1).children().at(0));
    bool refused = false;
    const auto listener = item(1).children().at(0)->addEventListener("error", [&] { refused = true; });
    run("setVar,on,true");
    waitUntil([&] { return refused && pixel(10, 10) == BLUE; });

    EXPECT_TRUE(loader.children().empty());
    // The refused unit still covers its 300 by 250 place in black; this is its last pixel, in
    // front of the white rectangle.
    EXPECT_EQ(pixel(299, 549), BLACK);
    std::vector<std::string> targets;
    for (const auto& request : server.requests())
        targets.push_back(request.target);
    // Pool ids may be written in hexadecimal, 0x10 being sent as 16, and a missing sub-pool is
    // sent as 0. The order is left open because the requests may arrive either way round.
    EXPECT_THAT(targets, testing::UnorderedElementsAre("/unit?contentspotid=7Q", "/unit?poolid=16&subpoolid=0"));

    manager->currentMenu()->removeCPMstar();
    EXPECT_EQ(pixel(10, 10), WHITE);
}

// `least` must be covered and `most` must not be exceeded, which leaves room for randomly placed
// particles. Snow has to fill its place at once; smoke and fire get 2000 to build up.
TEST_F(PictureItemTest, ParticleEffectsFillTheirPlacesAndStopWithTheirMenu) {
    const auto draw = [](const DisplayObject& object) {
        const auto picture = Picture::create(700, 500);
        picture->draw(object);
        return picture;
    };
    const std::tuple<std::string, double, Rect, Rect> cases[] = {
        {"snow", 0, {20, 20, 600, 430}, {0, 0, 680, 480}},
        {"smoke", 2000, {276, 140, 8, 49}, {200, 40, 160, 170}},
        {"fire", 2000, {243, 260, 69, 33}, {195, 200, 165, 115}},
    };
    for (const auto& [effect, wait, least, most] : cases) {
        SCOPED_TRACE(effect);
        show("<item type='particleEffect' effectName='" + effect + "'/>");
        advance(wait);
        const auto shown = holder().myItem();
        const Rect covered = draw(*shown)->opaqueBounds();
        EXPECT_EQ(covered.intersected(least), least);
        EXPECT_EQ(covered.united(most), most);

        // The held item outlives its menu, so a particle that still moved would change the picture
        // within the three frames.
        const Bytes before = draw(*shown)->encodePng();
        show("");
        frames(3);
        // Compared inside EXPECT_TRUE so that a failure does not print both pictures byte by byte.
        EXPECT_TRUE(draw(*shown)->encodePng() == before);
    }
}

} // namespace
} // namespace gamemodule
