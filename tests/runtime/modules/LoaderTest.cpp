/*
 * Checks loading from the bytes of a package to a running program and its end. The fixture turns
 * what the loader announces into a log of strings, and a load is judged by the whole log, so an
 * extra or missing event fails too. Modules are built in memory, packaged under a fixed name and
 * loaded while the test drives the frames and the clock. The later tests cover what a program
 * owns: its single objects, class domain, errors, sounds, timers and listeners.
 */
#include "runtime/modules/Loader.h"

#include "runtime/core/time/Scheduler.h"
#include "runtime/core/values/Object.h"
#include "runtime/net/Url.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/text/TextField.h"
#include "support/AppTest.h"
#include "support/Fixtures.h"

namespace runtime {
namespace {

using support::ModuleBuilder;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct LoaderTest : support::AppTest {
    // The loader is a member with an initialiser, so it exists before this body runs.
    LoaderTest() {
        const auto noteError = [this](const ErrorEvent& event) {
            log.push_back(event.type() + ":" + event.error.message());
        };
        listeners += loader->addEventListener(Event::COMPLETE, [this] { log.push_back("complete"); });
        listeners += loader->addEventListener(ErrorEvent::FAILED, noteError);
        listeners += loader->addEventListener(ErrorEvent::UNCAUGHT, noteError);
    }

    // Returns what was announced, joined by bars. The log must still be empty when `loader->load`
    // returns: the outcome arrives afterwards, while `settle` runs, so a caller has time to add
    // listeners.
    std::string load(const Bytes& bytes, LoaderContext context = {}) {
        log.clear();
        package("file.qmm", bytes);
        loader->load("file.qmm", context);
        EXPECT_TRUE(log.empty());
        settle();
        return join(std::exchange(log, {}), "|");
    }

    // Loads a module whose program runs `start` and then hands over an empty sprite. `start` is
    // copied into the factory, which outlives this call. The first `true` in the context admits
    // programs, which the default context refuses.
    std::string run(const std::function<void()>& start, bool shareDomain = false) {
        app().addProgram("game", [start] {
            start();
            return std::make_shared<Sprite>();
        });
        return load(ModuleBuilder().set("program", "game").sound("tone", 5000).bytes(), {true, shareDomain});
    }

    // Members are destroyed in reverse order, so the listeners go before the log they write to.
    std::vector<std::string> log;
    LoaderPtr loader = stage().addChild(std::make_shared<Loader>());
    HandleSet listeners;
};

// The dot moves from 0 to 100 between frames 1 and 11, 10 units a frame. Five frames on it is at
// 50, so pixel 54 is in its middle, and the text for frames 1 to 5 is gone.
TEST_F(LoaderTest, ADisplayTreeFollowsItsFrames) {
    const char* const tree = R"(
        <display length="11" playing="true">
          <picture name="dot" asset="dot.png"><key frame="1" x="0"/><key frame="11" x="100"/></picture>
          <text name="title" frames="1-5">Hello</text>
          <clip name="again" button="true" y="200" visible="false"><rect width="50" height="50" alpha="0"/></clip>
          <frame number="11" stop="true" show="again"><goto on="again" frame="3"/></frame>
        </display>)";
    ASSERT_EQ(load(ModuleBuilder().picture("dot.png", 8, 8, 0xFFFF0000).display(tree).bytes()), "complete");
    EXPECT_THAT(visibleTexts(), ElementsAre("Hello"));

    frames(5);
    EXPECT_EQ(pixel(54, 4), 0xFF0000U);
    EXPECT_TRUE(visibleTexts().empty());

    frames(30);
    EXPECT_EQ(findNamed("dot")->x(), 100);
    // The button is hidden until frame 11 shows it, and its rectangle takes the tap in spite of
    // alpha 0. The jump to frame 3 also halts the clip: 30 frames later the dot is still at 20.
    tap(*findNamed("again"));
    frames(30);
    EXPECT_EQ(findNamed("dot")->x(), 20);
}

TEST_F(LoaderTest, BadModulesAreLoadFailures) {
    // The program is registered so that the last case fails for being refused and not for being
    // unknown.
    app().addProgram("game", [] { return std::make_shared<Sprite>(); });
    const Bytes whole =
        ModuleBuilder().picture("a.png", 4, 4, 0).display("<display><picture asset='a.png'/></display>").bytes();
    const auto tree = [](const std::string& content) {
        return ModuleBuilder().display("<display>" + content + "</display>").bytes();
    };
    const auto repeated = [](const std::string& text, std::size_t count) { return join(std::vector(count, text), ""); };
    // One entry of 1 MiB is named by 300 assets, so a small archive would ask for 300 MiB if each
    // name were unpacked by itself.
    const Bytes oneEntryManyTimes =
        support::zipBytes({{"a", Bytes(1 << 20, 'a')},
                           {"module.xml", "<module width='1' height='1' frameRate='1'><assets>" +
                                              repeated("<asset name='a' kind='data'/>", 300) + "</assets></module>"}});
    const std::pair<Bytes, const char*> cases[] = {
        {oneEntryManyTimes, "absurd size"},
        {tree(repeated("<key/>", 6000)), "too many elements"},
        {tree(repeated("<text>" + Bytes(9000, 'x') + "</text>", 3)), "too much text"},
        {tree("<frame show='" + Bytes(2000, ',') + "'/>"), "too long"},
        {whole.substr(0, whole.size() - 30), "cut short"},
        {support::zipBytes({{"other.xml", "<module/>"}}), "module.xml"},
        {ModuleBuilder().set("width", "1e9").bytes(), "width"},
        {ModuleBuilder().asset("x", "code", "").bytes(), "no known kind"},
        {ModuleBuilder().display("<display><picture asset='gone'/></display>").bytes(), "missing picture"},
        {ModuleBuilder().set("program", "game").bytes(), "programs are refused"},
    };
    // The loader is reused, so an earlier failure must not affect the next load, and no failure
    // may leave a child behind.
    for (const auto& [bytes, reason] : cases) {
        EXPECT_THAT(load(bytes), testing::AllOf(testing::StartsWith("error:"), HasSubstr(reason)));
        EXPECT_TRUE(loader->children().empty());
    }
    // An exception out of the program's start counts as a failed load, not as an uncaught error.
    EXPECT_EQ(run([] { throw Error("no start"); }), "error:no start");
}

// Decoding waits for the first use, but a file cut short is still refused while loading.
TEST_F(LoaderTest, APictureDecodedOnFirstUseShowsAsUsualOrIsBlankAndLogged) {
    const LoaderContext lazily{.decoding = Decoding::OnFirstUse};
    Bytes png = support::pngBytes(8, 6, 0xFFFF0000);
    EXPECT_EQ(load(png, lazily), "complete");
    EXPECT_EQ(pixel(4, 4), 0xFF0000U);
    EXPECT_THAT(load(png.substr(0, png.size() - 20), lazily), testing::StartsWith("error:"));

    // Overwrites the first four bytes of the compressed data. The length stays the same and the
    // header is intact, so the load completes with bounds of 8 by 6. The damage comes to light
    // when `pixel` paints, as a blank picture and one line in the device log.
    png.replace(png.find("IDAT") + 4, 4, "junk");
    EXPECT_EQ(load(png, lazily), "complete");
    EXPECT_EQ(loader->bounds(), (Rect{0, 0, 8, 6}));
    EXPECT_TRUE(deviceLog.empty());
    EXPECT_EQ(pixel(4, 4), 0U);
    EXPECT_THAT(deviceLog, ElementsAre("Picture: The picture is damaged"));
}

// Inverts one byte at a time over the whole module. Each load must end in exactly one outcome,
// completion or failure; silence or an uncaught error does not match.
TEST_F(LoaderTest, NoDamagedByteCrashesALoad) {
    const Bytes whole =
        ModuleBuilder().picture("a.png", 4, 4, 0).display("<display><picture asset='a.png'/></display>").bytes();
    for (std::size_t index = 0; index < whole.size(); ++index) {
        Bytes damaged = whole;
        damaged[index] = static_cast<char>(~damaged[index]);
        EXPECT_THAT(load(damaged), testing::MatchesRegex("complete|error:.*")) << index;
    }
}

// The downloaded copy is rubbish in all three cases; what differs is the packaged file behind it.
// The second attempt must not show in the events, so there is one outcome, and the device log has
// a line only if there was a packaged file to turn to.
TEST_F(LoaderTest, ADownloadedCopyThatFailsGivesWayToThePackagedFileOnce) {
    struct Case {
        std::string name;
        std::optional<Bytes> packaged;
        const char* outcome;
    };
    const Case cases[] = {
        {"good.png", support::pngBytes(2, 2, 0xFF00FF00), "complete"},
        {"damaged.png", Bytes("rubbish"), "error:"},
        {"unpackaged.png", std::nullopt, "error:"},
    };
    for (const auto& [name, packaged, outcome] : cases) {
        SCOPED_TRACE(name);
        const std::string copy = dataDirectory() + "/storage/" + name;
        support::writeFile(copy, "rubbish");
        if (packaged)
            package(name, *packaged);
        deviceLog.clear();
        log.clear();
        loader->load(FileSource(name, fileUrl(copy)));
        settle();
        EXPECT_THAT(log, ElementsAre(testing::StartsWith(outcome)));
        if (packaged)
            EXPECT_THAT(deviceLog, ElementsAre("Downloads: " + fileUrl(copy) + " does not load, and the packaged " +
                                               name + " takes its place: The data is no PNG, JPEG or GIF picture"));
        else
            EXPECT_THAT(deviceLog, IsEmpty());
    }

    // The next load has a source of its own, or none.
    log.clear();
    // A plain name after a source with two places: nothing of the previous source may be tried
    // again or logged.
    loader->load("absent.png");
    settle();
    EXPECT_THAT(log, ElementsAre(HasSubstr("absent.png")));
    EXPECT_THAT(deviceLog, IsEmpty());
}

// The application's own count is 100, yet each program starts from 0 and gets 1. The posted task
// throws after the start has returned, so its error follows `complete`, and its count of 1 shows
// that it still runs among the program's own objects.
TEST_F(LoaderTest, EachProgramHasItsOwnSingleObjectsAndErrors) {
    single<int>() = 100;
    for (const bool shareDomain : {false, true}) {
        const auto start = [] {
            EXPECT_EQ(++single<int>(), 1);
            EXPECT_EQ(Module::current().url(), "app:/file.qmm");
            ClassDomain::current().exportClass("game.API", std::make_shared<Object>());
            post([] { throw Error("count " + std::to_string(single<int>())); }).detach();
        };
        EXPECT_EQ(run(start, shareDomain), "complete|uncaughtError:count 1");
        EXPECT_TRUE(loader->domain()->findClass("game.API"));
        EXPECT_EQ(app().domain().findClass("game.API") != nullptr, shareDomain);
    }
    // Unloading also takes the exported class out of the application's domain, which it had
    // entered through the shared one.
    loader->unloadAndStop();
    EXPECT_FALSE(app().domain().findClass("game.API"));
}

// The program calls a function of the application that unloads it. That function runs to its end
// and finds the sound already silent, but the program's call must not go on, even past its own
// `catch`. "destroyed" comes second, so its single objects live until after that call.
TEST_F(LoaderTest, AProgramThatQuitsFromItsOwnCallStopsThere) {
    struct Witness {
        ~Witness() { log->push_back("destroyed"); }
        std::vector<std::string>* log = nullptr;
    };
    // Made outside the program, so it still works after the unloading; `leftBehind` is made inside
    // and must then do nothing.
    const Function quit = [this] {
        loader->unloadAndStop();
        log.push_back(sounds->audible().empty() ? "silent" : "audible");
    };
    Function leftBehind;
    run([&] {
        single<Witness>().log = &log;
        playSound(Module::current().findAsset("tone")->makeSound());
        leftBehind = [this] { log.push_back("called late"); };
        delayedCall(10, [&] {
            try {
                quit();
            } catch (const std::exception&) {
            }
            log.push_back("ran on");
        }).detach();
        // Detached, so no handle is left to cancel these; the unloading itself has to silence
        // them.
        delayedCall(10, [this] { log.push_back("timer"); }).detach();
        stage().addEventListener("ping", [this] { log.push_back("listener"); }).detach();
    });

    advance(100);
    stage().dispatchEvent(Event("ping"));
    leftBehind();
    EXPECT_THAT(log, ElementsAre("silent", "destroyed"));
}

} // namespace
} // namespace runtime
