/*
 * Checks how settings texts are taken apart: values of the app descriptor, lists of
 * comma-separated pairs within one setting, and variables that fill placeholders in braces.
 * Settings arrive through start or loadXML, and loadFromSettings then turns the var setting into
 * variables for replaceText.
 */
#include "runtime/xml/XmlElement.h"
#include "wrapper/WrapperTest.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"
#include "wrapper/qmgamewrapper/settings/GameConfig.h"

namespace wrapper {
namespace {

using namespace runtime;
using namespace testing;

using Settings = WrapperTest;

TEST_F(Settings, AreReadFromADescriptorWithNamespaces) {
    start({.settings = {{"old", "x"}}});
    ALSettings::loadXML(XmlElement::parse(R"(
        <application xmlns="urn:app"><id>my.id</id><versionNumber>2.1</versionNumber>
          <initialWindow><renderMode>gpu</renderMode><aspectRatio>landscape</aspectRatio></initialWindow>
          <description>
            <text lang="ctx">nook</text><text AAA:lang="ctx" xmlns:AAA="urn:x">a &amp; b</text><text lang="trv"/>
          </description>
        </application>)"));
    EXPECT_EQ(ALSettings::applicationId(), "my.id");
    EXPECT_EQ(ALSettings::version(), "2.1");
    EXPECT_EQ(ALSettings::renderMode(), "gpu");
    EXPECT_EQ(ALSettings::orientation(), "landscape");
    // The later of the two ctx texts counts, and its lang attribute is found despite the prefix.
    EXPECT_EQ(ALSettings::getSetting("ctx"), "a & b");
    // An empty text is a setting with an empty value, which differs from a missing one.
    EXPECT_EQ(ALSettings::getSetting("trv"), "");
    // Loading a descriptor drops the settings that were there before.
    EXPECT_EQ(ALSettings::getSetting("old"), std::nullopt);
}

TEST_F(Settings, ASubSettingIsTheSecondFieldOfTheFirstPairOfItsName) {
    start({.settings = {{"key", "twice,1;twice,2;long,3,4;bare;bare,5;blank,"}}});
    EXPECT_EQ(ALSettings::getSubSetting("key", "twice"), "1");
    EXPECT_EQ(ALSettings::getSubSetting("key", "long"), "3");
    EXPECT_EQ(ALSettings::getSubSetting("key", "blank"), "");
    // The first bare has no second field and settles the matter, so the later bare,5 is not
    // consulted. Names also have to match in case.
    for (const char* sub : {"bare", "Long", "other"})
        EXPECT_EQ(ALSettings::getSubSetting("key", sub), std::nullopt) << sub;
    EXPECT_EQ(ALSettings::getSubSetting("nokey", "twice"), std::nullopt);
}

TEST_F(Settings, VariablesAreSplitAtBarsOrElseAtSemicolons) {
    // One bar anywhere makes bars the only separators, so y in the fourth case gets 2;z and the
    // field after it is dropped. In the last case the final x has no value and undoes the earlier
    // x,1. A variable without a value is filled in as null.
    const std::pair<const char*, const char*> cases[] = {
        {"x,1|y,2", "1 2"}, {"x,1;y,2", "1 2"}, {"x,1", "1 null"}, {"x,1|y,2;z,3", "1 2;z"}, {"x,1;y,2;x", "null 2"}};
    for (const auto& [setting, filled] : cases) {
        start({.settings = {{"var", setting}}});
        GameConfig::loadFromSettings();
        EXPECT_EQ(GameConfig::replaceText("{x} {y}"), filled) << setting;
        EXPECT_THAT(debugLines, IsSupersetOf({"Found var values", "Adding variable:x with value:1"}));
    }
}

TEST_F(Settings, PlaceholdersAreFilledRepeatedlyButNotForEver) {
    GameConfig::setVariable("who", "abc");
    GameConfig::setVariable("greeting", "Hi {who}");
    // Each round of filling doubles this text, so replaceText has to stop after a limited number
    // of rounds.
    GameConfig::setVariable("loop", "{loop}{loop}");
    EXPECT_EQ(GameConfig::replaceText("{greeting}, {who}!"), "Hi abc, abc!");
    for (const char* unchanged : {"plain", "{who", "who}", "} {who}"})
        EXPECT_EQ(GameConfig::replaceText(unchanged), unchanged);
    EXPECT_THAT(GameConfig::replaceText("{loop}"), StartsWith("{loop}"));
}

} // namespace
} // namespace wrapper
