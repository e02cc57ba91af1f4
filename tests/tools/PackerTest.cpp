/*
 * Runs the packer as a separate process in a temporary folder and judges it by its exit code, its
 * error output and the files it leaves. A test writes its sources, packs them through the fixture
 * and opens the result with Package or QImage. The fault tests instead walk through a table that
 * pairs a faulty piece of input with a part of the message expected for it.
 */
#include "Package.h"

#include <gmock/gmock.h>

#include <QProcess>
#include <QTemporaryDir>
#include <fstream>

namespace packer::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Runs the packer on a content folder of its own, which has the drawings "bar" (red, 100 by 50) and "dot".
class PackerTest : public testing::Test {
protected:
    PackerTest() {
        // The bar starts at 8, 20 and not at the origin, so the sizes and positions expected below
        // also show that the empty margin around a drawing is cut off.
        write("node_modules/@iconify-json/noto/icons.json", R"({"icons": {
            "bar": {"body": "<rect x='8' y='20' width='100' height='50' fill='red'/>"},
            "dot": {"body": "<circle cx='64' cy='64' r='30'/>"}}})");
    }

    std::filesystem::path path(const std::string& name) const {
        return std::filesystem::path(folder_.path().toStdString()) / name;
    }

    void write(const std::string& name, const std::string& text) const {
        // Makes the folders in between, so a name may contain some, as "made/notes.txt" does.
        std::filesystem::create_directories(path(name).parent_path());
        std::ofstream(path(name)) << text;
    }

    std::string read(const std::string& name) const {
        // A missing file reads as an empty string, so a test that looks for a piece of text in it
        // fails with an ordinary mismatch.
        std::ostringstream text;
        text << std::ifstream(path(name)).rdbuf();
        return text.str();
    }

    /// The faults reported; none means success.
    std::string pack(const QString& command, const QString& source, const QString& output) const {
        QProcess packer;
        // The relative names given to the packer, among them "." for the content and "made" for
        // the generated files, are resolved against this folder.
        packer.setWorkingDirectory(folder_.path());
        packer.start(TESSAROON_PACKER,
                     {command, source, output, "--content", ".", "--generated", "made", "--depfile", "depfile"});
        // With -1 there is no time limit. The result is false when the packer could not be
        // started.
        EXPECT_TRUE(packer.waitForFinished(-1));
        const std::string faults = packer.readAllStandardError().toStdString();
        // The exit code and the error output must agree: 0 with nothing written there, 1 with
        // anything at all. Every test that packs checks this along the way.
        EXPECT_EQ(packer.exitCode(), faults.empty() ? 0 : 1) << faults;
        return faults;
    }

    /// Packs scene 3, which has `children` over a white background.
    std::string packScene(const std::string& children) const {
        // The children follow the background on the second line of the file. The case with the
        // unclosed <g> relies on that when it expects "03-test.svg:2:".
        write("03-test.svg", R"(<svg viewBox="0 0 600 820" t:scene="3">
            <g t:background=""><rect width="600" height="820" fill="white"/></g>)" +
                                 children + "</svg>");
        return pack("scene", "03-test.svg", "3.qmm");
    }

    std::string packModule(const std::string& assets) const {
        // The text mixes characters with an element, so that a test can see whether the space
        // before <b> survives.
        write("test.module.xml", R"(<module root="Test"><assets>)" + assets +
                                     R"(</assets><display><text name="a">one <b>two</b></text></display></module>)");
        return pack("module", "test.module.xml", "test.qmm");
    }

private:
    QTemporaryDir folder_;
};

// The bar's longer side, 100, is scaled to the size of 60 and its shorter one from 50 to 30; the
// quarter turn then makes it 30 wide and 60 high. The point 100, 200 is the middle of its lower
// edge, so its corner lies at 100 - 15 = 85 and 200 - 60 = 140.
TEST_F(PackerTest, CutsASceneIntoTrimmedPicturesAndDescribesWhereTheyGo) {
    ASSERT_EQ(packScene(R"(<t:object name="Red Bar" drawing="bar" x="100" y="200" size="60" rotate="90"/>
                           <g t:scenery="Crate"><rect x="110" y="150" width="40" height="70"/></g>)"),
              "");
    // Both levels use scene 3. The second one gets the id 1 and the thumbnail 1.jpg, and its crop
    // begins at the crate's corner and is just as wide as the crate.
    write("levels.xml", R"(<levels><level scene="3" crop="0 0 600"/>
                                   <level scene="3" crop="110 150 40" useBonus="false"/></levels>)");
    ASSERT_EQ(pack("levels", "levels.xml", "scenes.xml"), "");

    const Package package(path("3.qmm"));
    // The pictures keep the order of the drawing. The space in "Red Bar" is dropped from the file
    // name but stays in the item's name.
    EXPECT_THAT(package.assetNames(), ElementsAre("images/scenes/3/Background_back.png", "images/scenes/3/RedBar.png",
                                                  "images/scenes/3/Crate_back.png"));
    EXPECT_EQ(package.picture("images/scenes/3/RedBar.png").size(), QSize(30, 60));
    EXPECT_EQ(package.picture("images/scenes/3/Crate_back.png").size(), QSize(40, 70));
    EXPECT_THAT(read("scenes.xml"),
                AllOf(HasSubstr(R"(name="Red Bar" source="images/scenes/3/RedBar.png" x="85" y="140" type="normal")"),
                      HasSubstr(R"(Crate_back.png" x="110" y="150" type="background")"),
                      HasSubstr(R"(<level id="1" name="3" useBonus="false")")));
    // The crate has no fill of its own, and SVG's default is black.
    EXPECT_EQ(QImage(path("made/thumbs/1.jpg").c_str()).pixelColor(100, 100), QColor(Qt::black));
}

// The dot has a diameter of 60, so at size 60 it keeps its scale, and its picture covers the scene
// from 70, 140 to 130, 200.
TEST_F(PackerTest, LightFallsOnAnObjectsOwnPixelsAndItsShadowDoesNot) {
    ASSERT_EQ(packScene(R"(<t:object name="Dot" drawing="dot" x="100" y="200" size="60" shadow="1"/>
                           <g t:light=""><rect width="600" height="820" fill="blue" opacity="0.5"/></g>)"),
              "");

    const Package package(path("3.qmm"));
    const QImage dot = package.picture("images/scenes/3/Dot.png");
    const QImage background = package.picture("images/scenes/3/Background_back.png");
    // Blue at half opacity over the black middle of the dot gives 255 / 2, about 128.
    EXPECT_NEAR(dot.pixelColor(30, 30).blue(), 128, 2);
    // This pixel is in the lowest row, beside the circle. It would not be clear if the light
    // filled the whole picture or the shadow were part of it.
    EXPECT_EQ(dot.pixelColor(5, 59).alpha(), 0);
    // White under the same light keeps half its red. At the dot's foot the background is far
    // darker than that, which shows that the shadow was drawn there.
    EXPECT_NEAR(background.pixelColor(300, 300).red(), 128, 2);
    EXPECT_LT(background.pixelColor(100, 200).red(), 30);
}

TEST_F(PackerTest, AFaultInASceneNamesTheFileAndTheObjectAndPacksNothing) {
    // This valid object covers x from 70 to 130 and y from 70 to 100. The cases for repeated
    // names, repeated drawings and covered objects need it beside them.
    const std::string first = R"(<t:object name="First" drawing="bar" x="100" y="100" size="60"/>)";
    // Some cases miss a limit by one. An object of size 60 at x 571 reaches to 601 in a scene 600
    // wide, and "Fifteen Letters" has 15 characters with its space. The lid ends at x 100 and so
    // hides the left half of the first object, which leaves 50 percent.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<t:object name="A" drawing="nope" x="300" y="300" size="60"/>)", R"(object "A": unknown drawing "nope")"},
        {R"(<t:object name="First" drawing="dot" x="300" y="300" size="60"/>)", R"("First": the name is repeated)"},
        {R"(<t:object name="A" drawing="bar" x="300" y="300" size="60"/>)", R"("A": the drawing "bar" is repeated)"},
        {R"(<t:object name="A" drawing="dot" x="300" y="300" size="27"/>)", R"("A": its size 27)"},
        {R"(<t:object name="A" drawing="dot" x="300" y="300" size="121"/>)", R"("A": its size 121)"},
        {R"(<t:object name="A" drawing="dot" x="571" y="300" size="60"/>)", R"("A": reaches outside)"},
        {R"(<t:object name="Fifteen Letters" drawing="dot" x="300" y="300" size="60"/>)", "longer than 14"},
        {R"(<g t:scenery="Lid"><rect width="100" height="100"/></g>)", R"("First": only 50 percent)"},
        {R"(<g t:scenery="Lid"/>)", R"(scenery "Lid": draws nothing)"},
        {R"(<g t:scenery="Lid"><use href="#nope"/></g>)", R"(nothing has the id "nope")"},
        {R"(<rect width="9" height="9"/>)", "<rect> lies outside"},
        {"<g>", "03-test.svg:2:"},
    };
    for (const auto& [children, fault] : cases) {
        EXPECT_THAT(packScene(first + children), AllOf(HasSubstr("03-test.svg"), HasSubstr(fault)));
        // The cases share one folder, so a package written by one of them would also fail those
        // after it.
        EXPECT_FALSE(std::filesystem::exists(path("3.qmm"))) << children;
    }
}

TEST_F(PackerTest, APictureTakesWhatItLacksFromTheKitAndDependsOnJustThoseFiles) {
    // The delimiter is needed because `url(#paint)"` contains the two characters that would end a
    // plain raw string.
    write("kit/used.svg", R"svg(<svg><defs><rect id="tile" width="10" height="10" fill="url(#paint)"/>
        <linearGradient id="paint"><stop stop-color="red"/></linearGradient></defs></svg>)svg");
    write("kit/idle.svg", R"(<svg><defs><g id="other"/></defs></svg>)");
    write("in.svg", R"(<svg viewBox="0 0 30 10" t:tint="#808080">
        <linearGradient id="paint"><stop stop-color="lime"/></linearGradient>
        <use href="#tile"/><t:prop drawing="bar" x="20" y="10" size="20"/></svg>)");
    ASSERT_EQ(pack("render", "in.svg", "out.png"), "");

    const QImage picture(path("out.png").c_str());
    // The tile comes from the kit, but its fill finds the picture's own gradient "paint" first,
    // hence lime and not red. The tint leaves it alone.
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(0, 255, 0));
    // The prop is 20 wide and 10 high, with its foot at 20, 10, so this is its middle. The tint
    // takes its red from 255 to 128.
    EXPECT_EQ(picture.pixelColor(20, 5), QColor(128, 0, 0));
    EXPECT_THAT(read("depfile"), AllOf(HasSubstr("used.svg"), HasSubstr("icons.json"), Not(HasSubstr("idle.svg"))));
}

TEST_F(PackerTest, AModuleConvertsItsSourcesSharesEntriesAndKeepsItsDisplay) {
    write("sky.svg", R"(<svg viewBox="0 0 8 4"/>)");
    // An asset with `generated` is looked up in "made", the folder that pack() names as the one
    // for generated files.
    write("made/notes.txt", "hello");
    ASSERT_EQ(packModule(R"(<asset name="b.jpg" kind="picture" source="sky.svg"/>
                            <asset name="a.jpg" kind="picture" source="sky.svg"/>
                            <asset name="Sky" kind="picture" source="sky.svg"/>
                            <asset name="notes" kind="data" generated="notes.txt"/>)"),
              "");

    const Package package(path("test.qmm"));
    // "b.jpg" stands before "a.jpg" to show that the order of the module is kept and not sorted.
    EXPECT_THAT(package.assetNames(), ElementsAre("b.jpg", "a.jpg", "Sky", "notes"));
    // Both names ask for the same source in the same format, so the second uses the first one's
    // entry. "Sky" has no .jpg ending and becomes a PNG of its own.
    EXPECT_EQ(package.entryOf("a.jpg"), "b.jpg");
    EXPECT_THAT(package.bytes("a.jpg"), HasSubstr("JFIF"));
    EXPECT_THAT(package.bytes("Sky"), testing::StartsWith("\x89PNG"));
    EXPECT_EQ(package.bytes("notes"), "hello");
    // child_value() gives the first piece of text only, here up to <b>, with its trailing space.
    EXPECT_EQ(package.description().select_node("display/text").node().child_value(), std::string("one "));
}

TEST_F(PackerTest, ADocumentsTemplatesAreExpanded) {
    // Expressions run from left to right without precedence: the outer box gets (4 + 1) / 2 = 2.5,
    // where the usual rules would give 4.5. The inner box falls back to x = 0 and gets 0.5.
    write("menu.xml", R"~(<menu xmlns:t="urn:tessaroon:template" empty="">)~"
                      R"~(<t:define name="box" x="0" tip=""><box x="$(x + 1 / 2)" tip="$(tip)"><t:content/></box>)~"
                      R"~(</t:define><t:define name="pair" x=""><t:box x="$(x)"><t:box tip="at $(x) &amp; {y}"/>)~"
                      R"~(</t:box></t:define><t:pair x="4"/>text</menu>)~");
    ASSERT_EQ(packModule(R"(<asset name="menu.xml" kind="data" source="menu.xml"/>)"), "");
    // A template's attribute that comes out empty is left out, as the outer box's tip is, while
    // the menu's own empty attribute stays. Braces without a dollar sign are plain text.
    EXPECT_THAT(Package(path("test.qmm")).bytes("menu.xml"),
                HasSubstr(R"(<menu empty=""><box x="2.5"><box x="0.5" tip="at 4 &amp; {y}"/></box>text</menu>)"));
}

TEST_F(PackerTest, AFaultInATemplateIsNamed) {
    const std::pair<std::string, std::string> cases[] = {
        {"<t:b/>", "menu.xml: <t:b>: no such template"},
        {"<t:a/>", "<t:a>: the template uses itself"},
        {"<t:define name='b'/><t:b y='1'/>", R"(unknown parameter "y")"},
        {"<i x='$(y)'/>", R"("y" is neither)"},
        {"<i x='$(x + 1)'/>", R"("x" is neither)"},
        {"<i x='$(1 ^ 1)'/>", "unknown operator"},
        {"<i x='$(x'/>", "not closed"},
    };
    for (const auto& [body, fault] : cases) {
        // Each body sits inside the template "a", so `<t:a/>` there makes the template use itself.
        // The parameter x is empty, which is why adding 1 to it is a fault.
        write("menu.xml", "<menu><t:define name='a' x=''>" + body + "</t:define><t:a/></menu>");
        EXPECT_THAT(packModule(R"(<asset name="a" kind="data" source="menu.xml"/>)"), HasSubstr(fault));
    }
}

TEST_F(PackerTest, AFaultInAModuleOrOneOfItsSourcesPacksNothing) {
    write("a.txt", "");
    write("broken.xml", "<a>");
    // The second bar has three quarter notes where the 4/4 metre needs four.
    write("shortBar.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|CDEF|\n");
    // This file holds tune 1 only, so it serves both the clipping case and the one that asks for
    // tune 2.
    write("loud.abc", "%%loudness -1\n\nX:1\nM:none\nK:C\nC|\n");
    const std::pair<std::string, std::string> cases[] = {
        {R"(name="a" kind="data" source="a.txt")", R"(asset "a": the name is empty or repeated)"},
        {R"(name="b" kind="film" source="a.txt")", R"(asset "b": unknown kind)"},
        {R"(name="b" kind="data" source="gone.txt")", R"(asset "b": there is no file)"},
        {R"(name="b" kind="data" source="broken.xml")", "broken.xml:1"},
        {R"(name="b" kind="sound" source="shortBar.abc")", "time units"},
        {R"(name="b" kind="sound" source="loud.abc")", "loud.abc: the tune clips"},
        {R"(name="b" kind="sound" source="loud.abc" tune="2")", "No tune"},
    };
    for (const auto& [asset, fault] : cases) {
        // The first asset is valid and already takes the name "a", so the fault must come from the
        // second.
        EXPECT_THAT(packModule(R"(<asset name="a" kind="data" source="a.txt"/><asset )" + asset + "/>"),
                    HasSubstr(fault));
        EXPECT_FALSE(std::filesystem::exists(path("test.qmm"))) << asset;
    }
}

} // namespace
} // namespace packer::test
