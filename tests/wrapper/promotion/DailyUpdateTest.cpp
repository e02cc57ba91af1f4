/*
 * Tests the updater that compares a listing on the server with stored files and fetches those
 * whose marker differs, behind a progress screen. offer() publishes files, keep() prepares stored
 * copies, begin() starts the updater and finish() waits for its completion. Each stored file has
 * its marker beside it under the same name plus ".md5", and stored() reads both, since they have
 * to change together or not at all. Whatever goes wrong with the listing or a file, the completion
 * must run exactly once and the screen must go away.
 */
#include "runtime/storage/Digest.h"
#include "support/Fixtures.h"
#include "support/LoopbackServer.h"
#include "wrapper/WrapperTest.h"
#include "wrapper/qmgamewrapper/FileStorage.h"
#include "wrapper/qmgamewrapper/daily/DailyLevelUpdater.h"

#include <filesystem>

namespace wrapper {
namespace {

using namespace runtime;
using namespace testing;
using support::LoopbackServer;
using Delivery = LoopbackServer::Reply::Delivery;

const std::string SET = "/daily_level/gmd/";

class DailyUpdateTest : public WrapperTest {
protected:
    DailyUpdateTest() {
        start({.buildSettings = {{"gameDataServer", server.url()}}});
        package("daily/background.jpg", support::pngBytes(600, 1024, 0xFF000080));
        package("daily/skip.png", support::pngBytes(76, 43, 0xFF008000));
    }

    // The entries pile up in files and the listing is published anew each time, so it follows the
    // order of the calls. Entries put into files by hand go out with the next offer.
    void offer(const std::string& name, const std::string& marker, LoopbackServer::Reply reply) {
        files += "<file name='" + name + "' md5='" + marker + "'/>";
        server.answer(SET, {"<set>" + files + "</set>"});
        server.answer(SET + name, std::move(reply));
    }

    // The marker is compared as text, so short ones such as "v1" will do.
    void keep(const std::string& name, const std::string& bytes, const std::string& marker) {
        FileStorage::storeFile(name, bytes);
        FileStorage::storeFile(name + ".md5", marker);
    }

    /// The stored copy and its marker.
    std::pair<std::string, std::string> stored(const std::string& name) {
        const std::string path = dataDirectory() + "/storage/" + name;
        return {support::readFile(path), support::readFile(path + ".md5")};
    }

    // The completion throws on purpose: the updater has to clear its screen even so. When a test
    // begins again, the new updater is built before the old one is destroyed.
    void begin() {
        completions = 0;
        updater = std::make_unique<DailyLevelUpdater>(stage(), "gmd", [this] {
            ++completions;
            throw Error("The completion's own trouble");
        });
    }

    void runUntil(const std::function<bool()>& condition) {
        // Frames at full speed would run the requests into their time-out on a busy machine.
        stage().setFrameRate(1000);
        int round = 0;
        waitUntil([&] {
            if (++round % 4 == 0)
                frames();
            return condition();
        });
    }

    void finish() {
        runUntil([&] { return completions > 0; });
        // A few more frames give a second completion the chance to show itself.
        frames(3);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(stage().children().size(), 1u);
    }

    // The bar starts at x = 117 and is filled with white. Testing two pixels either side of the
    // expected end allows for rounding.
    bool barReaches(int x) { return pixel(117 + x - 2, 770) == 0xFFFFFF && pixel(117 + x + 2, 770) != 0xFFFFFF; }

    LoopbackServer server;
    std::string files;
    int completions = 0;
    // Declared last and therefore destroyed first, while the server and the counter used by its
    // callback still exist.
    std::unique_ptr<DailyLevelUpdater> updater;
};

TEST_F(DailyUpdateTest, FetchesOnlyWhatHasChangedAndOverridesThePackage) {
    keep("same.qmm", "kept", "v1");
    // Without a marker the stored copy counts as outdated, whatever it contains.
    FileStorage::storeFile("unmarked.qmm", "old");
    offer("same.qmm", "v1", {"unwanted"});
    offer("unmarked.qmm", "v2", {"new"});
    // This marker is a real MD5 digest, that of "abc", and the content has to match it. "v2"
    // doesn't have the form of a digest, so the content offered with it is taken as it comes.
    offer("game.qmm", "900150983CD24FB0D6963F7D28E17F72", {"abc"});
    // The number ends up in the query of the first file's request, which makes its address differ
    // from one run to the next.
    random->queued = {0.25};
    begin();
    finish();

    EXPECT_THAT(stored("same.qmm"), Pair("kept", "v1"));
    EXPECT_THAT(stored("unmarked.qmm"), Pair("new", "v2"));
    EXPECT_THAT(stored("game.qmm"), Pair("abc", "900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_THAT(FileStorage::getFilePath("game.qmm"), EndsWith("/storage/game.qmm"));
    EXPECT_EQ(server.requestsTo(SET + "unmarked.qmm").at(0).target, SET + "unmarked.qmm?0.25");

    begin();
    finish();
    // The first run asks for the listing and two files, the second only for the listing, because
    // the markers now agree.
    EXPECT_EQ(server.requests().size(), 4u);
    EXPECT_THAT(traces, ElementsAre("[DailyUpdater] Need to update 2 files", "[DailyUpdater] Load complete",
                                    "[DailyUpdater] No updates"));
}

TEST_F(DailyUpdateTest, AFileThatFailsKeepsItsOldCopyAndMarker) {
    const std::vector<std::string> failing{"missing", "cut", "forged"};
    for (const std::string& name : failing)
        keep(name, "old", "v1");
    offer("missing", "v2", {.status = 404});
    offer("cut", "v2", {.body = "half of this arrives", .delivery = Delivery::CutShort});
    // The content arrives whole but has another digest than the one announced, so it must not
    // replace the old copy.
    offer("forged", md5("genuine"), {"forgery"});
    // "cut" is already a file and can't serve as a folder, so this one downloads but can't be
    // written. The file after it must still be stored.
    offer("cut/unwritable", "v2", {"new"});
    offer("good", "v2", {"new"});
    begin();
    finish();

    for (const std::string& name : failing)
        EXPECT_THAT(stored(name), Pair("old", "v1")) << name;
    EXPECT_THAT(stored("good"), Pair("new", "v2"));
}

TEST_F(DailyUpdateTest, SkipsNamesThatLeadOutsideTheStorage) {
    const std::string outside = dataDirectory() + "/escaped";
    // One name climbs out directly, one by way of a folder, one is an absolute path and one is
    // blank. offer() below publishes them together with a name in a real subfolder, which is
    // allowed.
    for (const std::string& name : {std::string("../escaped"), std::string("a/../../escaped"), outside, std::string()})
        files += "<file name='" + name + "' md5='v1'/>";
    offer("folder/inside", "v1", {"new"});
    begin();
    finish();

    // The listing and the one acceptable file; the refused names are not even requested.
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_THAT(stored("folder/inside"), Pair("new", "v1"));
    EXPECT_THAT(debugLines, Contains(HasSubstr("outside the storage")).Times(4));
}

TEST_F(DailyUpdateTest, ShowsTheMeanProgressAndStopsOnSkip) {
    keep("slow", "old", "v1");
    // Written by hand because offer() gives no size. The reply doesn't state its length, so
    // progress has to rely on the 20 announced here.
    files = "<file name='sized' md5='v2' size='20'/>";
    server.answer(SET + "sized", {.body = "0123456789", .delivery = Delivery::StalledWithoutLength});
    offer("quick", "v2", {"new"});
    offer("missing", "v2", {.status = 404});
    offer("slow", "v2", {.body = "0123456789", .delivery = Delivery::Stalled});
    offer("silent", "v2", {.body = "new", .delivery = Delivery::Held});
    begin();
    // The five files count equally, and a failed one counts as finished. Half of the ten bytes
    // arrive for "sized" and "slow", which makes 5 / 20 = 25 and 5 / 10 = 50 percent. The mean is
    // 275 / 500, and 288 * 275 / 500 gives 158 pixels.
    runUntil([&] { return barReaches(288 * (25 + 100 + 100 + 50 + 0) / 500); });

    tap({450, 770});
    EXPECT_EQ(completions, 1);
    // Replies released after the skip must be ignored: "slow" keeps its old copy, "silent" gets
    // none, and the completion isn't called again.
    server.release();
    finish();
    EXPECT_THAT(stored("quick"), Pair("new", "v2"));
    EXPECT_THAT(stored("slow"), Pair("old", "v1"));
    EXPECT_THAT(stored("silent"), Pair("", ""));
}

TEST_F(DailyUpdateTest, LeavesTheRestOfALongListingForLater) {
    for (int number = 0; number < 1100; ++number)
        files += "<file name='" + std::to_string(number) + "' md5='v1'/>";
    // Leaves 1099 files to fetch. The limit of 1000 applies to these and not to the entries of the
    // listing, or the current file would use up a place and 999 would be reported.
    keep("0", "kept", "v1");
    server.answer(SET, {"<set>" + files + "</set>"});
    begin();
    runUntil([&] { return !traces.empty(); });
    EXPECT_EQ(traces.front(), "[DailyUpdater] Need to update 1000 files");
}

TEST_F(DailyUpdateTest, GoesOnWithoutAListing) {
    // A refused listing and a malformed one end alike, with one trace and the normal completion.
    for (const LoopbackServer::Reply& reply : {LoopbackServer::Reply{.status = 500}, {"<set><file"}}) {
        server.answer(SET, reply);
        traces.clear();
        begin();
        finish();
        EXPECT_THAT(traces, ElementsAre("[DailyUpdater] XML Load error"));
    }
}

} // namespace
} // namespace wrapper
