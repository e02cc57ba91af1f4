#include "app/extensions/DesktopExtensions.h"

#include "support/AppTest.h"
#include "wrapper/natives/android/AndroidOS.h"
#include "wrapper/natives/duid/DUID.h"
#include "wrapper/natives/wrappertools/WrapperTools.h"

#include <cstdlib>
#include <filesystem>

namespace app {
namespace {

using namespace testing;
using namespace wrapper;

struct DesktopExtensions : support::AppTest {
    void startOnDesktop() {
        restart();
        for (const auto& [id, extension] : desktopExtensions())
            app().addExtension(id, extension);
    }
};

TEST_F(DesktopExtensions, TheDeviceIdLastsAsLongAsTheInstall) {
    startOnDesktop();
    const std::string id = DUID::getDUID();
    const std::string hash = WrapperTools::getDeviceID();
    EXPECT_THAT(id, MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(DUID::getPackageName(), APPLICATION_ID);

    // A second start over the same data directory must give the same ids.
    startOnDesktop();
    EXPECT_EQ(DUID::getDUID(), id);
    EXPECT_EQ(WrapperTools::getDeviceID(), hash);

    // Deleting the data directory acts as a new install, so a new id is expected.
    std::filesystem::remove_all(dataDirectory());
    startOnDesktop();
    EXPECT_NE(DUID::getDUID(), id);
}

TEST_F(DesktopExtensions, LogsAndOpensLinksAndPretendsNothingElse) {
    startOnDesktop();
    WrapperTools::logDebug("Tag", "one");
    DUID::logcat({"two", 2});
    AndroidOS::logError("three");
    AndroidOS::launchViewIntent("appplace://x");
    EXPECT_THAT(deviceLog, ElementsAre("Tag: one", "DUID: two 2", "AndroidOS: three"));
    EXPECT_THAT(openedLinks, ElementsAre("appplace://x"));

    // A call without a desktop counterpart either throws or, like the mouse position, gives -1.
    EXPECT_THROW(WrapperTools::getInstalledPackages(), runtime::Error);
    EXPECT_EQ(WrapperTools::getMouseX(), -1);
}

TEST_F(DesktopExtensions, TheCountryComesFromTheLocale) {
    startOnDesktop();
    const char* const original = std::getenv("LC_ALL");
    // Copied because the later setenv() calls may invalidate the pointer from getenv().
    const std::string before = original ? original : "";
    // The country is the part after the underscore, up to "." or "@". "C.UTF-8" has none.
    for (const auto& [locale, country] : {std::pair{"de_AT.UTF-8", "AT"}, {"ca_ES@valencia", "ES"}, {"C.UTF-8", ""}}) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(WrapperTools::getLocaleCountry(), country) << locale;
    }
    setenv("LC_ALL", before.c_str(), 1);
}

} // namespace
} // namespace app
