#include "runtime/text/TextField.h"

#include "runtime/display/DisplayTest.h"
#include "runtime/display/input/InputRouter.h"
#include "runtime/text/FontLibrary.h"

namespace runtime {
namespace {

class TextFieldTest : public DisplayTest {
public:
    TextFieldTest() { field->setSize(200, 100); }

    void show(const std::string& text, const TextFormat& format) {
        field->setDefaultFormat(format);
        field->setText(text);
    }

    Rect ink(double scale = 1) const {
        const auto picture = Picture::create(800, 400);
        picture->draw(*field, {.matrix = Matrix::scaling(scale, scale)});
        return picture->opaqueBounds();
    }

    void chord(int keyCode, bool control, bool shift = false) {
        KeyEvent event(KeyEvent::DOWN, keyCode);
        event.control = control;
        event.shift = shift;
        stage().input().keyPressed(event);
    }

    TextFieldPtr field = stage().addChild(std::make_shared<TextField>(TextFormat{.size = 20}));
};

TEST_F(TextFieldTest, MeasuresInProportionAndPaintsWhatItMeasures) {
    show("HHHHHHHH", {.size = 10.5});
    const double small = field->textWidth();
    EXPECT_NEAR(small, 8 * 0.722 * 10.5, 0.1);
    show("HHHHHHHH", {.size = 21});
    EXPECT_DOUBLE_EQ(field->textWidth(), 2 * small);
    EXPECT_NEAR(ink(4).width / 4, field->textWidth() - 3.3, 0.5);

    show("HHHHHHHH", {.size = 21, .align = TextAlign::Center});
    EXPECT_NEAR(ink().centre().x, 100, 1);
    show("HHHHHHHH", {.size = 21, .align = TextAlign::Right});
    EXPECT_NEAR(ink().right(), 197, 1);
    show(std::string(40, 'H'), {.size = 21, .align = TextAlign::Center});
    EXPECT_LE(ink().right(), 200);
}

TEST_F(TextFieldTest, WrapsSpacesAndScrollsLines) {
    field->setText("one");
    const double line = field->textHeight();
    show("one\r\ntwo\n", {.size = 20, .leading = 10});
    EXPECT_DOUBLE_EQ(field->textHeight(), 3 * line + 20);

    show("several words that need room " + std::string(30, 'W'), {.size = 20});
    EXPECT_EQ(field->lineCount(), 1);
    field->setWordWrap(true);
    EXPECT_EQ(field->lineCount(), 5);
    EXPECT_LE(field->textWidth(), 196);
    field->appendText("\nlast");
    field->setScrollLine(99);
    EXPECT_EQ(field->scrollLine(), 2);

    field->setAutoSize(true);
    EXPECT_EQ(field->scrollLine(), 0);
    EXPECT_NEAR(field->height(), 6 * line + 4, 1e-9);
    EXPECT_EQ(field->width(), 200);
}

TEST_F(TextFieldTest, RangesKeepTheirFormatsAndCountCodePoints) {
    show("\U0001D11EII", {.size = 20, .color = RED});
    field->setFormat({.size = 60, .color = GREEN}, 2, 99);
    field->appendText("é");
    EXPECT_EQ(field->length(), 4);
    EXPECT_EQ(field->formatAt(1).color, RED);
    EXPECT_EQ(field->formatAt(2).color, GREEN);
    EXPECT_EQ(field->formatAt(3).color, RED);

    show("II", {.size = 60, .color = RED});
    field->setFormat({.size = 80, .color = GREEN}, 1, 2);
    EXPECT_EQ(pixel(10, 60), RED);
    EXPECT_EQ(pixel(29, 60), GREEN);
}

TEST_F(TextFieldTest, EmbeddedFontsServeOnlyFieldsThatAskForThem) {
    const auto widthIn = [&](const TextFormat& format) {
        show("Hidden treasure", format);
        return field->textWidth();
    };
    const double device = widthIn({});
    EXPECT_EQ(widthIn({.font = "Trajan Pro"}), device);
    field->setEmbedFonts(true);
    EXPECT_EQ(widthIn({.font = "No Such Font"}), device);
    EXPECT_GT(widthIn({.font = "Trajan Pro"}), device);
    EXPECT_GT(widthIn({.font = "Arial", .bold = true}), widthIn({.font = "Arial"}));
    EXPECT_NE(widthIn({.font = "Cooper Black"}), device);
    EXPECT_THROW(FontLibrary::instance().registerFont("no font"), Error);
}

TEST_F(TextFieldTest, EditsByWholeCharactersAndThroughTheClipboard) {
    int changes = 0;
    const Handle listener = field->addEventListener(Event::CHANGE, [&] { ++changes; });
    tap(*field);
    type("refused");
    field->setEditable(true);
    press(Key::BACKSPACE);
    press(Key::ENTER);
    EXPECT_EQ(changes, 0);

    type("Zoë e\u0301\U0001D11E");
    press(Key::BACKSPACE);
    press(Key::BACKSPACE);
    type("and\r\nme\x01");
    EXPECT_EQ(field->text(), "Zoë and me");

    press(Key::HOME);
    chord(Key::RIGHT, true, true);
    chord('X', true);
    press(Key::DELETE);
    press(Key::END);
    chord('V', true);
    EXPECT_EQ(field->text(), "nd meZoë ");
    EXPECT_EQ(changes, 7);

    tap({400, 400});
    type("elsewhere");
    EXPECT_EQ(changes, 7);
}

TEST_F(TextFieldTest, ThePointerSelectsAndTheViewFollowsTheCaret) {
    field->setEditable(true);
    field->setMultiline(true);
    field->setText("HHHH\nHHHH");
    stage().input().pointerPressed({17, 10});
    stage().input().pointerMoved({45, 35});
    stage().input().pointerReleased({45, 35});
    EXPECT_EQ(field->selection(), (std::pair<std::size_t, std::size_t>{1, 8}));
    press(Key::UP);
    EXPECT_EQ(field->selection().first, 3);

    type("\n\n\n\n\n");
    EXPECT_EQ(field->scrollLine(), 2);
    chord('A', true);
    type(std::string(60, ' ') + "H");
    EXPECT_GT(ink().x, 170);
}

} // namespace
} // namespace runtime
