/*
 * Exercises two services that overlay packages depend on: text commands dispatched to registered
 * handlers, and packages whose assets become available by name. Handlers from recorder() write
 * into one list, so a single comparison checks which ran, with what arguments and in what order.
 * The asset tests build small packages in memory, request them in a burst, and look at the library
 * only after settle() has let the queue run out. Stored files, callbacks that throw and damaged
 * entries are mixed in to show that one bad item doesn't stop the next.
 */
#include "runtime/display/Bitmap.h"
#include "runtime/text/FontLibrary.h"
#include "support/Fixtures.h"
#include "wrapper/WrapperTest.h"
#include "wrapper/assets/ActionManager.h"
#include "wrapper/assets/AssetLibrary.h"
#include "wrapper/qmgamewrapper/FileStorage.h"

namespace wrapper {
namespace {

using namespace runtime;
using support::ModuleBuilder;
using testing::Contains;
using testing::ElementsAre;

class OverlayActions : public support::AppTest {
protected:
    // The arguments are joined with commas after the label, so "go,a, b" reaches the list as
    // "first:a, b". The handler captures this and must not run once the fixture is gone.
    Function recorder(std::string label) {
        return [this, label](const Arguments& given) { calls.push_back(label + ":" + Value(given.values()).toText()); };
    }

    std::vector<std::string> calls;
    HandleSet handles;
};

TEST_F(OverlayActions, RunInOrderAndFallBackToTheDefaultHandler) {
    const Function first = recorder("first");
    handles += ActionManager::registerAction("go", first);
    handles += ActionManager::registerAction("go", recorder("pair"), 2);
    handles += ActionManager::registerAction("go", first);

    // The text splits at semicolons, and the name ends at the first comma. The empty middle action
    // is reported as unhandled. The last one has three arguments, so the handler registered for
    // two is skipped with a trace while both registrations of first still run.
    ActionManager::doAction("go,a, b;;go,1,2,3");
    EXPECT_THAT(calls, ElementsAre("first:a, b", "pair:a, b", "first:a, b", "first:1,2,3", "first:1,2,3"));
    EXPECT_THAT(traces, ElementsAre("Unhandled action: ", "Wrong number of arguments for action: go"));

    calls.clear();
    handles += ActionManager::registerAction(ActionManager::DEFAULT, recorder("default"), 1);
    // Takes away one of the two registrations of first; the other now runs after "pair". "Go"
    // differs in case and so goes to the default handler, which receives the whole action text as
    // its one argument.
    ActionManager::unregister("go", first);
    ActionManager::doAction("go,x,y;Go,x,y");
    ActionManager::clear();
    ActionManager::doAction("go,x,y");
    EXPECT_THAT(calls, ElementsAre("pair:x,y", "first:x,y", "default:Go,x,y"));
}

TEST_F(OverlayActions, ARingEndsInAnErrorAndLeavesTheDispatcherUsable) {
    // Each run asks for two more, so the dispatcher has to end the recursion with an error that
    // reaches the outermost call.
    handles += ActionManager::registerAction("ring", [] { ActionManager::doAction("ring;ring"); });
    handles += ActionManager::registerAction("go", recorder("go"));
    EXPECT_THROW(ActionManager::doAction("ring"), Error);
    ActionManager::doAction("go");
    EXPECT_THAT(calls, ElementsAre("go:"));
}

using OverlayAssets = WrapperTest;

TEST_F(OverlayAssets, PackagesLoadInTurnWhateverBecomesOfEach) {
    start();
    package("one.qmm", ModuleBuilder().picture("a.png", 4, 4, 0xFFFF0000).data("a.xml", "\xEF\xBB\xBF<a/>").bytes());
    package("bare.qmm", ModuleBuilder().bytes());
    package("code.qmm", ModuleBuilder().set("program", "game").data("code.xml", "<a/>").bytes());
    package("two.qmm", ModuleBuilder().picture("a.png", 6, 6, 0xFFFF0000).bytes());
    // A stored file wins over the packaged one of the same name, which is why the picture is 9
    // wide below and not 6.
    FileStorage::storeFile("two.qmm", ModuleBuilder().picture("a.png", 9, 9, 0xFFFF0000).bytes());

    std::vector<std::string> outcomes;
    const auto load = [&](const std::string& name) {
        AssetLibrary::loadAssetPackage(
            name + ".qmm", [&, name] { outcomes.push_back(name); }, [&, name] { outcomes.push_back("no " + name); });
    };
    // "two" is requested while "one" is being reported, behind the requests already queued, so its
    // outcome comes last. The error thrown afterwards must not hold up the queue.
    AssetLibrary::loadAssetPackage("one.qmm", [&] {
        load("two");
        throw Error("from a callback");
    });
    AssetLibrary::loadAssetPackage("missing.qmm", [] { FAIL(); });
    for (const char* name : {"missing", "bare", "code"})
        load(name);
    settle();

    EXPECT_THAT(outcomes, ElementsAre("no missing", "bare", "no code", "two"));
    EXPECT_EQ(takeUncaughtErrors().size(), 1u);
    // Both packages' "a.png" stay listed, while getInstance() builds from the later one and makes
    // a new object at each call. Nothing from "code" appears, because a package that names a
    // program is refused as a whole.
    EXPECT_THAT(AssetLibrary::names(), ElementsAre("a.png", "a.xml", "a.png"));
    EXPECT_EQ(AssetLibrary::getInstance("a.xml"), AssetInstance("<a/>"));
    EXPECT_EQ(AssetLibrary::getInstance("code.xml"), AssetInstance());
    const AssetInstance picture = AssetLibrary::getInstance("a.png");
    EXPECT_EQ(std::get<DisplayObjectPtr>(picture)->width(), 9);
    EXPECT_NE(picture, AssetLibrary::getInstance("a.png"));
}

TEST_F(OverlayAssets, AMarkedFontIsRegisteredAndDamagedAssetsAreSkipped) {
    start();
    const Bytes font = support::readFile(support::shippedPackageDirectory() + "/fonts/cinzel-latin-700-normal.woff");
    package("fonts.qmm", ModuleBuilder()
                             .data("absent.fontdef", "")
                             .data("bad.fontdef", "")
                             .asset("bad.qmm", "font", "junk")
                             .data("title.fontdef", "")
                             .asset("title.qmm", "font", font)
                             .asset("bad.png", "picture", "junk")
                             .bytes());
    // The library is reached through a shared instance, so a font left there earlier would make
    // the later check meaningless.
    ASSERT_FALSE(FontLibrary::instance().hasFont("Cinzel"));
    AssetLibrary::loadAssetPackage("fonts.qmm", {});
    settle();

    EXPECT_TRUE(FontLibrary::instance().hasFont("Cinzel"));
    EXPECT_THAT(traces, Contains(testing::StartsWith("Damaged font bad.qmm")));
    EXPECT_EQ(AssetLibrary::getInstance("bad.png"), AssetInstance());
}

} // namespace
} // namespace wrapper
