/*
 * Opens the packages the build has made and holds them against each other. The scenes.xml inside
 * the game package names the pictures and levels, and the scene and menu packages must contain
 * just those, in the same order. Fixed counts stand beside the comparisons, because a picture lost
 * from both sides would otherwise go unnoticed.
 */
#include "Package.h"

#include <gmock/gmock.h>

#include <array>
#include <set>

namespace packer::test {
namespace {

using testing::Contains;
using testing::EndsWith;

Package shipped(const std::string& name) {
    return Package(std::filesystem::path(TESSAROON_PACKAGE_DIR) / (name + ".qmm"));
}

pugi::xml_document sceneDocument() {
    pugi::xml_document document;
    // The package is a temporary that ends with this statement. The document can outlive it
    // because load_string() parses a copy of the text.
    EXPECT_TRUE(document.load_string(shipped("game").bytes("scenes.xml").c_str()));
    return document;
}

// The path has to end in an attribute, such as "/item/@source"; a match that is an element would
// add an empty string.
std::vector<std::string> valuesOf(const pugi::xml_document& document, const std::string& attributePath) {
    std::vector<std::string> values;
    for (const pugi::xpath_node& found : document.select_nodes(attributePath.c_str()))
        values.emplace_back(found.attribute().value());
    return values;
}

TEST(ShippedContentTest, EachScenePackageHoldsExactlyThePicturesOfItsScene) {
    struct Counts {
        std::size_t entries;
        int scenery;
    };
    // One pair for each scene, starting with scene 0. The second number counts names ending in
    // "_back.png", the background itself included: scene 0 has 41 pictures, 10 of them of that
    // kind.
    constexpr std::array<Counts, 25> counts{{{41, 10}, {42, 11}, {42, 12}, {43, 13}, {41, 11}, {42, 12}, {44, 14},
                                             {36, 6},  {42, 11}, {43, 14}, {44, 14}, {41, 11}, {45, 15}, {46, 16},
                                             {44, 14}, {41, 11}, {46, 16}, {44, 14}, {47, 17}, {45, 15}, {46, 16},
                                             {44, 14}, {46, 16}, {45, 15}, {42, 12}}};
    const pugi::xml_document document = sceneDocument();
    for (std::size_t number = 0; number < counts.size(); ++number) {
        const std::string scene = std::to_string(number);
        SCOPED_TRACE("scene " + scene);
        const Package package = shipped("tessaroon/" + scene);
        const std::vector<std::string> names = package.assetNames();

        EXPECT_EQ(package.description().attribute("root").value(), "AssetEmbed" + scene);
        // Compares the order as well as the names.
        EXPECT_EQ(names, valuesOf(document, "/scenes/scene[@name=" + scene + "]/item/@source"));
        EXPECT_EQ(names.size(), counts[number].entries);
        EXPECT_THAT(names, Contains(EndsWith("_back.png")).Times(counts[number].scenery));
        EXPECT_EQ(names.at(0), "images/scenes/" + scene + "/Background_back.png");
    }
    EXPECT_THAT(valuesOf(document, "//item[@name='Broom']/@source"), Contains("images/scenes/0/Broom.png"));
}

TEST(ShippedContentTest, TheMenuPackageHoldsTheMenuPicturesAndAThumbnailForEachLevel) {
    const std::vector<std::string> levels = valuesOf(sceneDocument(), "/scenes/levelOrder/level/@id");
    EXPECT_EQ(levels.size(), 33U);
    std::vector<std::string> names;
    for (const std::string name :
         {"timeBar.png", "checkMark.png", "bonusOverlay.png", "interface.jpg", "options.jpg", "intro.jpg",
          "sceneSelect.jpg", "selectFindStyle.jpg", "selectMode.jpg", "win.jpg", "lose.jpg"})
        names.push_back("images/menu/" + name);
    for (const std::string& level : levels)
        names.push_back("images/thumbs/" + level + ".jpg");

    const Package package = shipped("tessaroon/menuEmbed");
    // Stops the test on a mismatch, since bytes() below would throw for a missing name.
    ASSERT_EQ(package.assetNames(), names);
    std::set<std::string> distinct;
    for (const std::string& name : names)
        distinct.insert(package.bytes(name));
    // Of the 11 menu pictures two repeat another one, which leaves 9. With 33 levels that makes 42
    // different contents, so no two thumbnails may be alike either.
    EXPECT_EQ(distinct.size(), 9 + levels.size());
    EXPECT_EQ(package.entryOf("images/menu/selectFindStyle.jpg"), "images/menu/sceneSelect.jpg");
    EXPECT_EQ(package.entryOf("images/menu/lose.jpg"), "images/menu/win.jpg");
}

} // namespace
} // namespace packer::test
