#include "runtime/system/Application.h"

#include "support/AppTest.h"

namespace runtime {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using ApplicationTest = support::AppTest;

TEST_F(ApplicationTest, HandsOnOnlyLinksWithASchemeThatTheAppUses) {
    const struct {
        std::string link;
        bool opened;
    } cases[] = {
        {"https://a.example/x?y=1#z", true},
        {"HTTP://a.example", true},
        {"mailto:news@a.example?subject=Hi%20there", true},
        {"market://details?id=com.a", true},
        {"amzn://apps/android?p=com.a", true},
        {"appworld://content/a", true},
        {"samsungapps://ProductDetail/com.a", true},
        {"MeepStore://details?id=com.a", true},
        {"nookdetails://2940043", true},
        {"nabidetails://com.a", true},
        {"appplace://com.a", true},
        {"file:///etc/hostname", false},
        {"FILE:///etc/hostname", false},
        {"File:etc/hostname", false},
        {"view-source:file:///etc/hostname", false},
        {"c:/etc/hostname", false},
        {"smb://host/share", false},
        {"ghelp:x", false},
        {"javascript:alert(1)", false},
        {"data:text/html,x", false},
        {"a+b-c.9://x", false},
        {"httpx://a.example", false},
        {"/etc/hostname", false},
        {"etc/hostname", false},
        {"~/x:y", false},
        {" https://a.example", false},
        {"-https://a.example", false},
        {"9p://x", false},
        {"://x", false},
        {"", false},
    };
    for (const auto& [link, opened] : cases) {
        SCOPED_TRACE(link);
        openedLinks.clear();
        deviceLog.clear();
        if (opened) {
            app().openLink(link);
            EXPECT_THAT(openedLinks, ElementsAre(link));
            EXPECT_THAT(deviceLog, IsEmpty());
        } else {
            EXPECT_THROW(app().openLink(link), Error);
            EXPECT_THAT(openedLinks, IsEmpty());
            EXPECT_THAT(deviceLog, ElementsAre(HasSubstr(": " + link)));
        }
    }
}

} // namespace
} // namespace runtime
