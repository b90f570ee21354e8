// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's two pictures into the layouts folder:
//  - esperanto.bmp, the information window's picture: 89 × 113 pixels, a
//    16-colour uncompressed bitmap (4 bits per pixel), a green five-pointed
//    star-like leaf with "Esperanto" across its lower part and "La lingvo
//    internacia" beneath;
//  - tarbo.ico, the program's icon: 32 × 32 pixels, 16 colours, 4 bits per
//    pixel with a transparency (AND) mask, a handshake.
// The pictures are committed; run this by hand to remake them:
//   make_pictures LAYOUTS_FOLDER [PREVIEW_FOLDER]
// With a preview folder it also writes both pictures enlarged as PNG.
// The picture's letters come from the fonts installed on the machine (DejaVu
// Sans), so a remake elsewhere may differ by a pixel here and there.
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using Palette = std::array<QRgb, 16>;

// One palette index per pixel, row by row from the top.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// --- Writing the files ------------------------------------------------------

class LittleEndianBytes {
public:
    void u8(unsigned value) { bytes_.push_back(static_cast<char>(value & 0xFF)); }
    void u16(unsigned value)
    {
        u8(value);
        u8(value >> 8);
    }
    void u32(std::uint32_t value)
    {
        u16(value & 0xFFFF);
        u16(value >> 16);
    }
    void i32(std::int32_t value) { u32(static_cast<std::uint32_t>(value)); }
    const QByteArray &bytes() const { return bytes_; }
    int size() const { return static_cast<int>(bytes_.size()); }

private:
    QByteArray bytes_;
};

// Bytes of a row padded to whole 32-bit words, as bitmaps store rows.
int rowBytes(int width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// The bitmap info header, its 16-entry palette and the 4-bit rows, bottom
// row first. `heightField` is the height the header states (an icon states
// twice its height, counting its mask).
void appendDib(LittleEndianBytes &out, const IndexedPicture &picture, const Palette &palette, int heightField,
    int extraImageBytes)
{
    const int stride = rowBytes(picture.width, 4);
    out.u32(40); // header size
    out.i32(picture.width);
    out.i32(heightField);
    out.u16(1); // planes
    out.u16(4); // bits per pixel
    out.u32(0); // no compression
    out.u32(static_cast<std::uint32_t>(stride * picture.height + extraImageBytes));
    out.i32(3780); // 96 pixels per inch
    out.i32(3780);
    out.u32(16); // colours used
    out.u32(0); // all colours important
    for (QRgb colour : palette) {
        out.u8(static_cast<unsigned>(qBlue(colour)));
        out.u8(static_cast<unsigned>(qGreen(colour)));
        out.u8(static_cast<unsigned>(qRed(colour)));
        out.u8(0);
    }
    for (int y = picture.height - 1; y >= 0; --y) {
        int written = 0;
        for (int x = 0; x < picture.width; x += 2, ++written) {
            const unsigned high = picture.at(x, y);
            const unsigned low = x + 1 < picture.width ? picture.at(x + 1, y) : 0;
            out.u8(high << 4 | low);
        }
        for (; written < stride; ++written)
            out.u8(0);
    }
}

QByteArray bitmapFile(const IndexedPicture &picture, const Palette &palette)
{
    LittleEndianBytes dib;
    appendDib(dib, picture, palette, picture.height, 0);
    const int headerSize = 14;
    LittleEndianBytes file;
    file.u8('B');
    file.u8('M');
    file.u32(static_cast<std::uint32_t>(headerSize + dib.size()));
    file.u32(0); // reserved
    file.u32(headerSize + 40 + 16 * 4); // offset of the pixels
    return file.bytes() + dib.bytes();
}

// `transparent` marks, per pixel, where the ground shows through.
QByteArray iconFile(
    const IndexedPicture &picture, const Palette &palette, const std::vector<bool> &transparent)
{
    const int maskStride = rowBytes(picture.width, 1);
    LittleEndianBytes image;
    appendDib(image, picture, palette, picture.height * 2, maskStride * picture.height);
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int byte = 0; byte < maskStride; ++byte) {
            unsigned bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const int x = byte * 8 + bit;
                if (x < picture.width && transparent[static_cast<std::size_t>(y * picture.width + x)])
                    bits |= 0x80u >> bit;
            }
            image.u8(bits);
        }
    }

    LittleEndianBytes file;
    file.u16(0); // reserved
    file.u16(1); // an icon
    file.u16(1); // one image
    file.u8(static_cast<unsigned>(picture.width));
    file.u8(static_cast<unsigned>(picture.height));
    file.u8(16); // colours
    file.u8(0);
    file.u16(1); // planes
    file.u16(4); // bits per pixel
    file.u32(static_cast<std::uint32_t>(image.size()));
    file.u32(6 + 16);
    return file.bytes() + image.bytes();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QImage toImage(
    const IndexedPicture &picture, const Palette &palette, const std::vector<bool> &transparent = {})
{
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const auto i = static_cast<std::size_t>(y * picture.width + x);
            image.setPixel(
                x, y, !transparent.empty() && transparent[i] ? qRgba(0, 0, 0, 0) : palette[picture.at(x, y)]);
        }
    }
    return image;
}

bool writePreview(const QString &path, const QImage &image, int scale)
{
    QImage large(image.size() * scale, QImage::Format_ARGB32);
    large.fill(QColor(255, 0, 255)); // shows what is transparent
    QPainter painter(&large);
    painter.drawImage(large.rect(), image);
    painter.end();
    if (!large.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// --- The information window's picture ---------------------------------------

const QColor kLeafLight(60, 190, 60);
const QColor kLeafDark(0, 120, 0);
const QColor kLetters(0, 0, 0);
const QColor kSmallLetters(0, 0, 224);

// White, the leaf's greens, the dark letters with their soft edges, the
// blues of the small letters, and the blends where they meet.
const Palette kPicturePalette = {
    qRgb(255, 255, 255),
    qRgb(0, 0, 0),
    qRgb(0, 120, 0),
    qRgb(60, 190, 60),
    qRgb(150, 220, 150),
    qRgb(0, 70, 0),
    qRgb(30, 155, 30),
    qRgb(0, 0, 224),
    qRgb(110, 110, 240),
    qRgb(190, 190, 250),
    qRgb(64, 64, 64),
    qRgb(128, 128, 128),
    qRgb(200, 200, 200),
    qRgb(100, 160, 100),
    qRgb(40, 90, 40),
    qRgb(210, 240, 210),
};

std::uint8_t nearestIndex(QRgb colour, const Palette &palette)
{
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
        const long dr = qRed(colour) - qRed(palette[i]);
        const long dg = qGreen(colour) - qGreen(palette[i]);
        const long db = qBlue(colour) - qBlue(palette[i]);
        // The eye tells greens apart best, blues least.
        const long distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return static_cast<std::uint8_t>(best);
}

IndexedPicture quantise(const QImage &image, const Palette &palette)
{
    IndexedPicture picture{image.width(), image.height(), {}};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            picture.pixels.push_back(nearestIndex(image.pixel(x, y), palette));
    return picture;
}

QPointF polar(QPointF centre, qreal radius, qreal degreesFromTop)
{
    const qreal angle = qDegreesToRadians(degreesFromTop);
    return centre + QPointF(radius * qSin(angle), -radius * qCos(angle));
}

// A five-pointed star whose arms are cut lengthwise into a light and a dark
// half, so that it looks folded like a leaf along its veins.
void drawLeaf(QPainter &painter, QPointF centre, qreal outer, qreal inner)
{
    painter.setPen(Qt::NoPen);
    for (int arm = 0; arm < 5; ++arm) {
        const qreal tipAngle = arm * 72.0;
        const QPointF tip = polar(centre, outer, tipAngle);
        const QPointF left = polar(centre, inner, tipAngle - 36.0);
        const QPointF right = polar(centre, inner, tipAngle + 36.0);
        painter.setBrush(kLeafLight);
        painter.drawPolygon(QPolygonF{centre, left, tip});
        painter.setBrush(kLeafDark);
        painter.drawPolygon(QPolygonF{centre, tip, right});
    }
}

// The largest font of `family` in which `text` fits `width` pixels.
QFont fittingFont(const QString &family, QFont::Weight weight, const QString &text, int width, int largest)
{
    for (int pixels = largest; pixels > 5; --pixels) {
        QFont font(family);
        font.setPixelSize(pixels);
        font.setWeight(weight);
        font.setHintingPreference(QFont::PreferFullHinting);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            return font;
    }
    QFont font(family);
    font.setPixelSize(6);
    return font;
}

// Text centred on `centreX` with its baseline at `baseline`; `halo` draws a
// white rim first so that dark letters stand out on the leaf.
void drawCentredText(QPainter &painter, const QFont &font, const QString &text, qreal centreX, qreal baseline,
    const QColor &colour, bool halo)
{
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    const QPointF origin(qRound(centreX - width / 2), baseline);
    if (halo) {
        QPainterPath path;
        path.addText(origin, font, text);
        painter.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::white);
        painter.drawPath(path);
    }
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(origin, text);
}

// A small pixel font for the motto: at this size drawn letters blur, so
// each letter is set by hand. Rows from the top of a capital to the foot of
// a descender; 'X' is ink.
struct PixelGlyph {
    char letter;
    const char *rows[9];
};

const PixelGlyph kPixelFont[] = {
    {'L', {"X...", "X...", "X...", "X...", "X...", "X...", "XXXX", "....", "...."}},
    {'a', {"....", "....", ".XX.", "...X", ".XXX", "X..X", ".XXX", "....", "...."}},
    {'c', {"...", "...", ".XX", "X..", "X..", "X..", ".XX", "...", "..."}},
    {'e', {"....", "....", ".XX.", "X..X", "XXXX", "X...", ".XXX", "....", "...."}},
    {'g', {"....", "....", ".XXX", "X..X", "X..X", "X..X", ".XXX", "...X", "XXX."}},
    {'i', {"X", ".", "X", "X", "X", "X", "X", ".", "."}},
    {'l', {"X", "X", "X", "X", "X", "X", "X", ".", "."}},
    {'n', {"....", "....", "XXX.", "X..X", "X..X", "X..X", "X..X", "....", "...."}},
    {'o', {"....", "....", ".XX.", "X..X", "X..X", "X..X", ".XX.", "....", "...."}},
    {'r', {"...", "...", "X.X", "XX.", "X..", "X..", "X..", "...", "..."}},
    {'t', {"...", ".X.", "XXX", ".X.", ".X.", ".X.", "..X", "...", "..."}},
    {'v', {".....", ".....", "X...X", "X...X", ".X.X.", ".X.X.", "..X..", ".....", "....."}},
    {' ', {"..", "..", "..", "..", "..", "..", "..", "..", ".."}},
};

const PixelGlyph *pixelGlyph(char letter)
{
    for (const PixelGlyph &glyph : kPixelFont) {
        if (glyph.letter == letter)
            return &glyph;
    }
    return nullptr;
}

int glyphWidth(const PixelGlyph &glyph)
{
    return static_cast<int>(std::strlen(glyph.rows[0]));
}

int pixelTextWidth(const char *text)
{
    int width = 0;
    for (const char *c = text; *c; ++c) {
        if (const PixelGlyph *glyph = pixelGlyph(*c))
            width += glyphWidth(*glyph) + (c[1] ? 1 : 0);
    }
    return width;
}

// Sets `text` centred on the picture's width with its capitals' top at `top`.
void drawPixelText(QImage &image, const char *text, int top, const QColor &colour)
{
    int x = (image.width() - pixelTextWidth(text)) / 2;
    for (const char *c = text; *c; ++c) {
        const PixelGlyph *glyph = pixelGlyph(*c);
        if (!glyph)
            continue;
        for (int row = 0; row < 9; ++row) {
            for (int column = 0; glyph->rows[row][column]; ++column) {
                if (glyph->rows[row][column] == 'X')
                    image.setPixelColor(x + column, top + row, colour);
            }
        }
        x += glyphWidth(*glyph) + 1;
    }
}

IndexedPicture drawEsperantoPicture()
{
    QImage image(89, 113, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    drawLeaf(painter, QPointF(44.5, 44.0), 43.0, 17.0);

    const QString word = QStringLiteral("Esperanto");
    const QFont large = fittingFont(QStringLiteral("DejaVu Sans"), QFont::Bold, word, 85, 20);
    drawCentredText(painter, large, word, 44.5, 80, kLetters, true);
    painter.end();

    drawPixelText(image, "La lingvo internacia", 93, kSmallLetters);
    return quantise(image, kPicturePalette);
}

// --- The icon -----------------------------------------------------------------

// Black first: under the mask, transparent pixels hold colour 0.
const Palette kIconPalette = {
    qRgb(0, 0, 0),
    qRgb(0, 0, 128),
    qRgb(0, 0, 200),
    qRgb(255, 255, 0),
    qRgb(215, 195, 0),
    qRgb(128, 128, 0),
    qRgb(85, 85, 0),
    qRgb(255, 255, 170),
    qRgb(0, 0, 72),
    qRgb(255, 255, 255),
    qRgb(165, 165, 40),
    qRgb(192, 192, 192),
    qRgb(128, 128, 128),
    qRgb(64, 64, 64),
    qRgb(0, 128, 128),
    qRgb(128, 0, 0),
};

// A handshake: the left arm in a dark blue sleeve with a yellow hand, the
// right arm with an olive hand; the hands clasp in the middle.
// '.' transparent, 'k' outline, 'N' sleeve, 'n' sleeve light, 'b' sleeve
// dark, 'w' cuff, 'Y' yellow, 'y' yellow shade, 'L' yellow light, 'O' olive,
// 'o' olive shade, 'P' olive light.
const char *const kHandshake[32] = {
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "......................kkkkkkkkkk",
    "............kkkkkkkkkkPPPPPkwnnn",
    "...........kPPPPPPPPPPoOOOOkwNNN",
    "..........kPOOOOOOOOOOoOOOOkwNNN",
    "..........kkkkkkkkkkkkOOOOOkwNNN",
    "........kkLYYYYYYYYYYYkOOOOkwNNN",
    "......kkLYYYYkYYkYYkYYkOOOOkwNNN",
    "kkkkkkLLYYYYYkYYkYYkYYkOOOOkwNNN",
    "nnnnwkLYYYYYYkYYkYYkYYkOOOOkwNNN",
    "NNNNwYYYYYYYYkYYkYYkYYkOOOokwNNN",
    "NNNNwYYYYYYYYkYYkYYkYYkOOOokwNNN",
    "NNNNwYYYYYYYYkYYkYYkyykOOOokwbbb",
    "NNNNwYYYYYYYYkyykyykkkkOoookkkkk",
    "NNNNwyYYYYYYYkkkkyykoooooook....",
    "NNNNwyyYYYYYYYYkkkkPPPPPPook....",
    "NNNNwkyyyyyyyykPPPPOOOOOoook....",
    "bbbbwkkkkkkkkkPOOOOOOOooook.....",
    "bbbbwk.......kkoooooooookk......",
    "kkkkkk.........kkkkkkkkk........",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

int iconColour(char code)
{
    switch (code) {
    case 'k':
        return 0;
    case 'N':
        return 1;
    case 'n':
        return 2;
    case 'b':
        return 8;
    case 'Y':
        return 3;
    case 'y':
        return 4;
    case 'L':
        return 7;
    case 'O':
        return 5;
    case 'P':
        return 10;
    case 'o':
        return 6;
    case 'w':
        return 11;
    default:
        return -1;
    }
}

bool drawHandshake(IndexedPicture &picture, std::vector<bool> &transparent)
{
    picture = {32, 32, std::vector<std::uint8_t>(32 * 32, 0)};
    transparent.assign(32 * 32, true);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const char code = kHandshake[y][x];
            if (code == '\0') {
                std::fprintf(stderr, "icon row %d is short\n", y);
                return false;
            }
            if (code == '.')
                continue;
            const int colour = iconColour(code);
            if (colour < 0) {
                std::fprintf(stderr, "icon row %d: unknown colour '%c'\n", y, code);
                return false;
            }
            picture.pixels[static_cast<std::size_t>(y * 32 + x)] = static_cast<std::uint8_t>(colour);
            transparent[static_cast<std::size_t>(y * 32 + x)] = false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: make_pictures LAYOUTS_FOLDER [PREVIEW_FOLDER]\n");
        return 2;
    }
    const QString layouts = QString::fromLocal8Bit(argv[1]);

    const IndexedPicture picture = drawEsperantoPicture();
    IndexedPicture icon;
    std::vector<bool> iconGround;
    if (!drawHandshake(icon, iconGround))
        return 1;

    bool written = writeFile(layouts + QStringLiteral("/esperanto.bmp"), bitmapFile(picture, kPicturePalette))
        && writeFile(layouts + QStringLiteral("/tarbo.ico"), iconFile(icon, kIconPalette, iconGround));
    if (written && argc == 3) {
        const QString previews = QString::fromLocal8Bit(argv[2]);
        written
            = writePreview(previews + QStringLiteral("/esperanto.png"), toImage(picture, kPicturePalette), 6)
            && writePreview(
                previews + QStringLiteral("/tarbo.png"), toImage(icon, kIconPalette, iconGround), 12);
    }
    return written ? 0 : 1;
}
