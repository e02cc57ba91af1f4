/*
 * Checks that a sprite bound to a command runs it on every tap and lets no other listener hear
 * that tap.
 */
#include "wrapper/ui/StageButtonAdapter.h"

#include "runtime/display/input/PointerEvent.h"
#include "support/AppTest.h"
#include "wrapper/ui/InlineCommand.h"

namespace wrapper {
namespace {

using namespace runtime;
using namespace testing;

using StageButton = support::AppTest;

TEST_F(StageButton, RunsItsFirstCommandOnEachTapAndTakesTheTap) {
    const auto button = stage().addChild(std::make_shared<Sprite>());
    // Gives the sprite an area that a tap can hit.
    button->graphics().fillRect({0, 0, 50, 50}, SolidFill{});
    std::vector<std::string> heard;
    const Function note = [&](const Arguments& arguments) { heard.push_back(arguments.text(0)); };
    StageButtonAdapter::bind(*button, std::make_shared<InlineCommand>("", note, Arguments{"first"}));
    // This second binding must have no effect; the first command stays.
    StageButtonAdapter::bind(*button, std::make_shared<InlineCommand>("", note, Arguments{"second"}));
    const Handle later = button->addEventListener(PointerEvent::CLICK, [&] { heard.push_back("later"); });
    // Neither this listener nor the later one on the button itself may run, so the tap is stopped
    // both on the button and on its way up.
    const Handle beneath = stage().addEventListener(PointerEvent::CLICK, [&] { heard.push_back("stage"); });

    tap(*button);
    tap(*button);
    EXPECT_THAT(heard, ElementsAre("first", "first"));
}

} // namespace
} // namespace wrapper
