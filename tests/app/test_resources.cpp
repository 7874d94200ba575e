// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTest>

namespace {

enum class Pixel { Clear, Black, Other };

Pixel Classify(const QImage& image, int x, int y)
{
    const QColor colour = image.pixelColor(x, y);
    if (colour.alpha() == 0)
        return Pixel::Clear;
    if (colour.alpha() == 255 && colour.red() == 0 && colour.green() == 0 && colour.blue() == 0)
        return Pixel::Black;
    return Pixel::Other;
}

}  // namespace

class TestResources : public QObject {
    Q_OBJECT

private slots:
    // The arrow buttons' glyphs: a black triangle pointing the button's way, the rest see-through.
    void arrowGlyphsAreTwoColourTriangles_data();
    void arrowGlyphsAreTwoColourTriangles();
    // On a 2x screen the buttons must get the sharp double-size glyph, not a blurred scale-up.
    void doubleDensityScreenPicksDoubleGlyph();
    // The window, About box and desktop package load these names; a missing one shows no icon.
    void programIconAtEverySize_data();
    void programIconAtEverySize();
};

void TestResources::arrowGlyphsAreTwoColourTriangles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<int>("scale");

    for (const char* direction : {"up", "down", "left", "right"}) {
        QTest::addRow("%s", direction) << QStringLiteral(":/arrow-%1.png").arg(direction) << direction << 1;
        QTest::addRow("%s@2x", direction) << QStringLiteral(":/arrow-%1@2x.png").arg(direction) << direction << 2;
    }
}

void TestResources::arrowGlyphsAreTwoColourTriangles()
{
    QFETCH(QString, file);
    QFETCH(QString, direction);
    QFETCH(int, scale);

    const QImage image(file);
    QCOMPARE(image.size(), QSize(32 * scale, 32 * scale));

    // (along, depth) in logical pixels: along the edge the arrow points at, and
    // inwards from that edge. Checks every device pixel of the logical one.
    const auto at = [&](int along, int depth) {
        Pixel seen = Pixel::Other;
        for (int i = 0; i < scale * scale; ++i) {
            const int a = along * scale + i % scale;
            const int d = depth * scale + i / scale;
            const int last = 32 * scale - 1;
            const QPoint p = direction == "up" ? QPoint(a, d)
                : direction == "down"          ? QPoint(a, last - d)
                : direction == "left"          ? QPoint(d, a)
                                               : QPoint(last - d, a);
            const Pixel here = Classify(image, p.x(), p.y());
            if (i > 0 && here != seen)
                return Pixel::Other;
            seen = here;
        }
        return seen;
    };

    QCOMPARE(at(15, 0), Pixel::Black);  // one-pixel apex at the middle of the edge
    QCOMPARE(at(14, 0), Pixel::Clear);
    QCOMPARE(at(16, 0), Pixel::Clear);
    QCOMPARE(at(0, 31), Pixel::Clear);  // base: all but the two corner pixels
    QCOMPARE(at(31, 31), Pixel::Clear);
    for (int along = 1; along <= 30; ++along)
        QCOMPARE(at(along, 31), Pixel::Black);
    QCOMPARE(at(15, 16), Pixel::Black);  // filled, not an outline
    QCOMPARE(at(2, 10), Pixel::Clear);

    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (Classify(image, x, y) == Pixel::Other)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is neither black nor clear").arg(x).arg(y)));
        }
    }
}

void TestResources::doubleDensityScreenPicksDoubleGlyph()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    const QImage drawn = QIcon(QStringLiteral(":/arrow-right.png")).pixmap(QSize(32, 32)).toImage();
    QCOMPARE(drawn.size(), QSize(64, 64));
    const QImage sharp(QStringLiteral(":/arrow-right@2x.png"));
    QCOMPARE(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             sharp.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void TestResources::programIconAtEverySize_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%d", size) << size;
}

void TestResources::programIconAtEverySize()
{
    QFETCH(int, size);
    const QImage icon(QStringLiteral(":/icons/tesselo-%1.png").arg(size));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);  // rounded corner
    QVERIFY(QFile::exists(QStringLiteral(":/tesselo.svg")));
}

// Runs as on a 2x screen, so that Qt looks for the @2x images.
int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestResources test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_resources.moc"
