/*
 * Checks pictures as data: decoding and encoding, copying, drawing objects into them, and
 * resizing. Many tests start from the same flag of three colours, so that one pixel tells which
 * part of the source arrived there. Bad sizes and damaged files must end in an `Error`, whereas a
 * copy that reaches outside a picture is cut to what exists.
 */
#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayTest.h"
#include "runtime/imaging/PictureFile.h"
#include "runtime/imaging/Resize.h"

#include <cmath>

namespace runtime {
namespace {

// The alpha bits that the `Rgb` constants lack; a transparent picture compares equal only with
// them set.
constexpr Argb OPAQUE = 0xFF000000;

class PictureTest : public DisplayTest {
public:
    /// Thirds of red, green and blue.
    static PicturePtr flag() {
        auto picture = Picture::create(90, 30, true, OPAQUE | RED);
        picture->fillRect({30, 0, 30, 30}, OPAQUE | GREEN);
        picture->fillRect({60, 0, 30, 30}, OPAQUE | BLUE);
        return picture;
    }
};

TEST_F(PictureTest, DecodesWhatItEncodesAndRefusesDamage) {
    // The length is given because the literal contains zero bytes, where it would otherwise end.
    const Bytes gif("GIF89a\1\0\1\0\x80\0\0\0\xFF\0\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;", 35);
    for (const Bytes& bytes : {flag()->encodePng(), flag()->encodeJpeg(95), gif}) {
        const auto picture = Picture::decode(bytes);
        // The middle column of the flag, 45, is in the green third. JPEG does not keep colours
        // exactly, hence the tolerance.
        EXPECT_THAT(picture->pixel(picture->width() / 2, 0), IsAbout(GREEN));
        EXPECT_THROW(Picture::decode(bytes.substr(0, bytes.size() - 14)), Error);
    }
    Bytes enormous = gif;
    // A GIF states its size in the header and again for the image, at offsets 6 and 24, so both
    // are changed to agree.
    enormous.replace(6, 4, "\xFF\x7F\xFF\x7F").replace(24, 4, "\xFF\x7F\xFF\x7F");
    for (const Bytes& bytes : {Bytes(), Bytes("<svg/>"), Bytes("\x89PNG IDAT IEND"), enormous})
        EXPECT_THROW(Picture::decode(bytes), Error);
    EXPECT_THROW(Picture::create(0, 1), Error);
    EXPECT_THROW(Picture::create(8192, 8192), Error);
}

TEST_F(PictureTest, AReaderIsSparedWhatWouldKeepItBusy) {
    // The PNG signature takes 8 bytes and the header chunk 25, so the text chunk goes directly
    // behind them.
    constexpr std::size_t END_OF_HEADER = 33;
    const Bytes packedText("\0\0\0\1zTXtx....", 13);
    EXPECT_THAT(PictureFile::check(flag()->encodePng().insert(END_OF_HEADER, packedText)).bytes,
                testing::Not(testing::HasSubstr("zTXt")));

    Bytes jpeg = flag()->encodeJpeg(95);
    const std::size_t start = jpeg.find("\xFF\xDA");
    // The scan without the two bytes of the end marker, so that 300 copies fit in front of it and
    // the file still ends properly.
    const Bytes scan = jpeg.substr(start, jpeg.size() - start - 2);
    for (int count = 0; count < 300; ++count)
        jpeg.insert(start, scan);
    EXPECT_THROW(PictureFile::check(jpeg), Error);
}

TEST_F(PictureTest, CopiesAreClippedAndMayOverlap) {
    const auto picture = flag();
    const auto untouched = picture->clone();
    // Cutting the 10 missing columns on the left also moves the target from 20 to 30, so column 59
    // gets 29, red, and column 89 gets 59, green. Copied naively from left to right, column 59
    // would already be red by then.
    picture->copyPixels(*picture, {-10, 0, 1e12, 30}, {20, 0});
    EXPECT_EQ(picture->pixel(59, 0), OPAQUE | RED);
    EXPECT_EQ(picture->pixel(89, 0), OPAQUE | GREEN);
    EXPECT_EQ(untouched->pixel(89, 0), OPAQUE | BLUE);

    const auto veil = Picture::create(1, 1, true, 0x80FFFFFF);
    // Without the last argument the pixel is replaced, alpha included; with it the half white is
    // blended over the red.
    picture->copyPixels(*veil, veil->rect(), {0, 0});
    picture->copyPixels(*veil, veil->rect(), {1, 0}, true);
    picture->copyPixels(*veil, {NAN, NAN, NAN, NAN}, {INFINITY, 0});
    EXPECT_EQ(picture->pixel(0, 0), 0x80FFFFFF);
    EXPECT_EQ(picture->pixel(1, 0), 0xFFFF8080);
}

// Visibility, alpha and position are ignored, but the filter counts. The matrix makes the box 20
// by 20 at (7, 9), and the shadow 5 units below adds 10 rows, hence a height of 30.
TEST_F(PictureTest, DrawsAnObjectWithItsFiltersButWithoutItsPlace) {
    const auto box = addBox(stage(), {300, 300, 10, 10});
    box->setVisible(false);
    box->setAlpha(0);
    box->setFilters({DropShadowFilter{.distance = 5, .angle = 90, .blurX = 0, .blurY = 0}});
    const auto picture = Picture::create(100, 100);
    EXPECT_TRUE(picture->opaqueBounds().empty());

    picture->draw(*box, {.matrix = {2, 0, 0, 2, 7, 9}, .alpha = 0.5});
    EXPECT_EQ(picture->opaqueBounds(), (Rect{7, 9, 20, 30}));
    EXPECT_NEAR(picture->pixel(10, 10) >> 24, 128, 1);
}

// Each painted pixel covers 8 columns, 2 of them white, so the average is a quarter, 0x40. Picking
// single columns would give black or white. Refilling the source must also renew whatever was
// derived from it.
TEST_F(PictureTest, FineDetailAveragesOutWhenDrawnSmall) {
    const auto stripes = Picture::create(400, 400, false);
    for (double x = 0; x < 400; x += 4)
        stripes->fillRect({x, 0, 1, 400}, WHITE);
    stage().addChild(std::make_shared<Bitmap>(stripes))->setScale(0.125);
    EXPECT_THAT(pixel(20, 20), IsAbout(0x404040u));
    stripes->fillRect(stripes->rect(), RED);
    EXPECT_THAT(pixel(20, 20), IsAbout(RED));
}

TEST_F(PictureTest, ResizesInEveryStyle) {
    const std::tuple<ResizeStyle, Size, Argb> cases[] = {
        {ResizeStyle::Fit, {45, 15}, OPAQUE | RED},
        {ResizeStyle::FitAndCentre, {45, 45}, 0},
        {ResizeStyle::Cover, {45, 45}, OPAQUE | GREEN},
        {ResizeStyle::Stretch, {45, 45}, OPAQUE | RED},
    };
    // The flag is 90 by 30. `Cover` enlarges it to 135 by 45 and keeps the middle 45 columns, all
    // green; `FitAndCentre` leaves clear bands above and below. A size of zero or NaN becomes 1.
    for (const auto& [style, size, corner] : cases) {
        const auto result = resize(*flag(), {45, 45}, style);
        EXPECT_EQ(result->rect(), (Rect{0, 0, size.width, size.height}));
        EXPECT_EQ(result->pixel(2, 2), corner);
        EXPECT_EQ(result->pixel(22, result->height() / 2), OPAQUE | GREEN);
        EXPECT_EQ(resize(*flag(), {0, NAN}, style)->rect(), (Rect{0, 0, 1, 1}));
        EXPECT_THROW(resize(*flag(), {1e9, 1e9}, style), Error);
    }

    // Column 9 is the flag's last, 89, and row 5 its first. Column 10 lies outside and is filled
    // with opaque white.
    const auto cropped = crop(*flag(), {80, -5, 20, 20});
    EXPECT_EQ(cropped->pixel(9, 5), OPAQUE | BLUE);
    EXPECT_EQ(cropped->pixel(10, 5), OPAQUE | WHITE);
    EXPECT_FALSE(cropped->transparent());
}

} // namespace
} // namespace runtime
