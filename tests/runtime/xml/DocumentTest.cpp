#include "runtime/core/Text.h"
#include "runtime/xml/Json.h"
#include "runtime/xml/XmlElement.h"
#include "support/AppTest.h"

#include <cmath>

namespace runtime {
namespace {

std::string repeated(const std::string& text, std::size_t count) {
    return join(std::vector(count, text), "");
}

TEST(XmlTest, MissingThingsReadAsEmptyAndElementsKeepTheirDocument) {
    const XmlElement item =
        XmlElement::parse(
            "\xEF\xBB\xBF<?xml version='1.0'?><!-- c --><a><b id='0x10' e=''>é &amp; <![CDATA[<]]></b></a>")
            .findChild("b", "id", "0x10");

    EXPECT_EQ(item.text(), "é & <");
    EXPECT_EQ(item.number("id"), 16);
    EXPECT_EQ(item.attribute("e", "fallback"), "");
    EXPECT_EQ(item.child("none").child("deeper").attribute("x", "fallback"), "fallback");
    EXPECT_FALSE(item.parent().parent());
}

TEST(XmlTest, AReplacedElementStaysReadable) {
    const XmlElement root = XmlElement::parse("<a><b n='1' m='2'/><c/></a>");
    XmlElement old = root.child("b");
    old.replaceWith(XmlElement::parse("<d/>")).setAttribute("v", "\"<");

    EXPECT_EQ(root.toString(), R"(<a><d v="&quot;&lt;"/><c/></a>)");
    EXPECT_FALSE(old.parent());
    EXPECT_TRUE(old.sameContent(XmlElement::parse("<b m='2' n='1'/>")));
    EXPECT_FALSE(old.sameContent(XmlElement::parse("<b m='2' n='1'><x/></b>")));
}

TEST(XmlTest, RefusesWhatIsNoDocument) {
    const std::string texts[] = {
        "",         "words",    "<a>",      "<a></b>",
        "<a/><b/>", "<a/>tail", "<a b=1/>", repeated("<a>", 200000) + repeated("</a>", 200000)};
    for (const std::string& text : texts)
        EXPECT_THROW(XmlElement::parse(text), Error) << text.substr(0, 20);
}

TEST(JsonTest, RoundTripsAndRefusesRubbish) {
    const std::string text = R"({"a":[1,0.5,true,null],"b":{"é":"\"\n"}})";
    EXPECT_EQ(toJson(parseJson(text)), text);
    EXPECT_EQ(toJson(Value::List{NAN, "\xFF"}), "[null,\"\xEF\xBF\xBD\"]");

    const std::string rubbish[] = {"", "{", "[1] x", "1e999", repeated("[", 200000) + repeated("]", 200000)};
    for (const std::string& bad : rubbish)
        EXPECT_THROW(parseJson(bad), Error) << bad.substr(0, 20);
}

TEST(DescriptorTest, RefusesAnIdThatIsNoPlainName) {
    for (const std::string id : {"", "..", "../x", "a/b", "/"})
        EXPECT_THROW(Descriptor::parse("<application><id>" + id + "</id></application>"), Error) << id;
    EXPECT_EQ(Descriptor::parse("<application xmlns='urn:x'><id> a.b </id></application>").id, "a.b");
}

} // namespace
} // namespace runtime
