// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the program carries: the information window's 16-colour
// bitmap and the program's 16-colour icon, checked in their file headers
// and in what they show.
#include "layouts/embedded_files.h"

#include <QImage>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Little-endian fields of a Windows picture file.
class Fields {
public:
    // Holds its own QByteArray, so the reader doesn't depend on the caller's array staying alive.
    explicit Fields(const QByteArray &bytes)
        : bytes_(bytes)
    {
    }
    quint16 u16(int at) const
    {
        // A field past the end reads as 0xFFFF, a value no check here expects, so a truncated file
        // fails its comparison instead of being read out of bounds.
        return inside(at, 2) ? qFromLittleEndian<quint16>(bytes_.constData() + at) : 0xFFFF;
    }
    qint32 i32(int at) const
    {
        // Same rule as u16: -1 matches no expected size, offset or compression value.
        return inside(at, 4) ? qFromLittleEndian<qint32>(bytes_.constData() + at) : -1;
    }
    quint8 u8(int at) const { return inside(at, 1) ? static_cast<quint8>(bytes_[at]) : 0xFF; }

private:
    bool inside(int at, int size) const { return at >= 0 && at + size <= bytes_.size(); }
    QByteArray bytes_;
};

// The bitmap info header of a 16-colour, uncompressed picture at `at`.
void expectSixteenColourInfoHeader(const Fields &f, int at, int width, int height)
{
    EXPECT_EQ(f.i32(at), 40) << "header size";
    EXPECT_EQ(f.i32(at + 4), width);
    EXPECT_EQ(f.i32(at + 8), height);
    EXPECT_EQ(f.u16(at + 12), 1) << "planes";
    EXPECT_EQ(f.u16(at + 14), 4) << "bits per pixel";
    EXPECT_EQ(f.i32(at + 16), 0) << "compression";
    // Zero is also accepted because in this header it stands for the full palette of the bit
    // depth, 2^4 = 16.
    const qint32 coloursUsed = f.i32(at + 32);
    EXPECT_TRUE(coloursUsed == 0 || coloursUsed == 16) << coloursUsed;
}

int rowBytes(int width, int bitsPerPixel)
{
    // Rows are padded to whole 32-bit units. For 89 pixels at 4 bits: 356 + 31 = 387, / 32 = 12
    // units, * 4 = 48 bytes.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

int countPixels(const QImage &image, const std::function<bool(QColor)> &matches)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += matches(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

// `bottom` is exclusive: band(image, 60, 88) holds rows 60 to 87, renumbered from 0.
QImage band(const QImage &image, int top, int bottom)
{
    return image.copy(0, top, image.width(), bottom - top);
}

TEST(InformationPicture, IsAn89By113SixteenColourUncompressedBitmap)
{
    const QByteArray bytes = layouts::embeddedFile(QStringLiteral("esperanto.bmp"));
    ASSERT_FALSE(bytes.isEmpty());
    const Fields f(bytes);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(f.i32(2), bytes.size()) << "file size";
    const int palette = 14 + 40;
    EXPECT_EQ(f.i32(10), palette + 16 * 4) << "pixels follow the 16-entry palette";
    expectSixteenColourInfoHeader(f, 14, 89, 113);
    // 54 + 64 + 48 * 113 = 5542 bytes, so neither missing rows nor trailing data pass.
    EXPECT_EQ(bytes.size(), palette + 16 * 4 + rowBytes(89, 4) * 113);

    const QImage image = QImage::fromData(bytes, "BMP");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(89, 113));
    EXPECT_LE(image.colorCount(), 16);
}

TEST(InformationPicture, ShowsAGreenLeafOnWhiteDarkLettersAndBlueOnesBeneath)
{
    // Decoding a broken file gives a null image, and converting that stays null, so one check
    // after the conversion covers both steps.
    const QImage image = QImage::fromData(layouts::embeddedFile(QStringLiteral("esperanto.bmp")), "BMP")
                             .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    const auto white = [](QColor c) { return c == QColor(Qt::white); };
    // The margins over red and blue shut out greys and white, whose channels are about equal; (0,
    // 128, 0) passes.
    const auto green
        = [](QColor c) { return c.green() > 90 && c.green() > c.red() + 40 && c.green() > c.blue() + 40; };
    // Lightness is the mean of the largest and smallest channel, so pure blue, at about 127,
    // doesn't count as dark.
    const auto dark = [](QColor c) { return c.lightness() < 60; };
    const auto blue
        = [](QColor c) { return c.blue() > 150 && c.blue() > c.red() + 80 && c.blue() > c.green() + 80; };

    for (QPoint corner : {QPoint(0, 0), QPoint(88, 0), QPoint(0, 112), QPoint(88, 112)})
        EXPECT_TRUE(white(image.pixelColor(corner))) << corner.x() << "," << corner.y();
    EXPECT_GT(countPixels(band(image, 0, 60), green), 1000) << "the leaf";
    EXPECT_GT(countPixels(band(image, 60, 88), dark), 150) << "the large dark word";
    // This band shares rows 86 and 87 with the one above, so the large word must have no dark
    // pixels there or the zero count below fails.
    EXPECT_GT(countPixels(band(image, 86, 113), blue), 60) << "the small blue words";
    EXPECT_EQ(countPixels(band(image, 86, 113), dark), 0) << "the small words are blue only";
}

TEST(ProgramIcon, IsA32By32SixteenColourIconWithAMask)
{
    const QByteArray bytes = layouts::embeddedFile(QStringLiteral("tarbo.ico"));
    ASSERT_FALSE(bytes.isEmpty());
    const Fields f(bytes);
    EXPECT_EQ(f.u16(0), 0) << "reserved";
    EXPECT_EQ(f.u16(2), 1) << "an icon";
    EXPECT_EQ(f.u16(4), 1) << "one picture";
    EXPECT_EQ(f.u8(6), 32) << "width";
    EXPECT_EQ(f.u8(7), 32) << "height";
    EXPECT_EQ(f.u8(8), 16) << "colours";
    EXPECT_EQ(f.u16(10), 1) << "planes";
    EXPECT_EQ(f.u16(12), 4) << "bits per pixel";
    const int picture = f.i32(18);
    EXPECT_EQ(picture, 22);
    // The picture must run from its offset to the very end of the file.
    EXPECT_EQ(f.i32(14), bytes.size() - picture) << "picture size";
    // The height counts the colour rows and the mask rows.
    expectSixteenColourInfoHeader(f, picture, 32, 64);
    // 22 + 40 + 64 + 16 * 32 + 4 * 32 = 766 bytes: the colour rows take 16 bytes each, the 1-bit
    // mask rows 4.
    EXPECT_EQ(bytes.size(), picture + 40 + 16 * 4 + rowBytes(32, 4) * 32 + rowBytes(32, 1) * 32);
}

TEST(ProgramIcon, ShowsYellowAndOliveHandsInDarkBlueSleevesOnATransparentGround)
{
    // ARGB32 keeps the icon's mask as alpha, which the checks below read.
    const QImage image = QImage::fromData(layouts::embeddedFile(QStringLiteral("tarbo.ico")), "ICO")
                             .convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.size(), QSize(32, 32));
    for (QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        EXPECT_EQ(image.pixelColor(corner).alpha(), 0) << corner.x() << "," << corner.y();
    EXPECT_EQ(image.pixelColor(16, 16).alpha(), 255);

    // The colour tests ask this first, so a transparent pixel is not counted whatever colour it
    // carries.
    const auto opaque = [](QColor c) { return c.alpha() == 255; };
    const auto yellow
        = [&](QColor c) { return opaque(c) && c.red() > 200 && c.green() > 180 && c.blue() < 100; };
    // Red below 190 keeps olive apart from yellow, which needs more than 200: (128, 128, 0) is
    // olive, (255, 255, 0) is not.
    const auto olive = [&](QColor c) {
        return opaque(c) && c.red() > 70 && c.red() < 190 && qAbs(c.red() - c.green()) < 30 && c.blue() < 60;
    };
    const auto darkBlue
        = [&](QColor c) { return opaque(c) && c.blue() >= 60 && c.red() < 40 && c.green() < 40; };
    EXPECT_GT(countPixels(image, yellow), 60);
    EXPECT_GT(countPixels(image, olive), 60);
    EXPECT_GT(countPixels(image, darkBlue), 40);
    // Integer division gives 341, so at least 342 of the 1024 pixels must be transparent.
    EXPECT_GT(countPixels(image, [](QColor c) { return c.alpha() == 0; }), 32 * 32 / 3);
}

} // namespace
