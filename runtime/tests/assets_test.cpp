// The embedded picture and icon have exactly the formats the programs ship.
#include "start/program_icon.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <QtEndian>

class AssetsTest : public QObject {
    Q_OBJECT

    static QByteArray read(const char* name) {
        // A file that can't be opened reads as empty, which the size or text comparison then
        // reports.
        QFile f(QStringLiteral(":/assets/") + QLatin1String(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Both formats store numbers low byte first, whatever the machine's order. Neither reader
    // checks the range: `at` and the bytes after it must lie within `b`.
    static quint16 u16(const QByteArray& b, int at) {
        return qFromLittleEndian<quint16>(b.constData() + at);
    }
    static quint32 u32(const QByteArray& b, int at) {
        return qFromLittleEndian<quint32>(b.constData() + at);
    }

  private slots:
    void pictureIsAnUncompressed256ColourBitmapOf320By239() {
        const QByteArray bmp = read("caps.bmp");
        // 1078 bytes before the pixels plus 320 * 239 = 76480 bytes of pixels. A row of 320 bytes
        // is already a multiple of four, so it needs no padding.
        QCOMPARE(bmp.size(), 77558);
        QCOMPARE(bmp.left(2), QByteArray("BM"));
        QCOMPARE(u32(bmp, 2), 77558u);
        // 14 bytes of file header, 40 of bitmap header and 256 * 4 of palette make 1078.
        QCOMPARE(u32(bmp, 10), 1078u);  // headers and a palette of 256 entries
        QCOMPARE(u32(bmp, 14), 40u);
        QCOMPARE(static_cast<qint32>(u32(bmp, 18)), 320);
        // A positive height means that the rows are stored from the bottom up.
        QCOMPARE(static_cast<qint32>(u32(bmp, 22)), 239);
        QCOMPARE(u16(bmp, 28), 8);
        QCOMPARE(u32(bmp, 30), 0u);  // no compression
        const QImage image = QImage::fromData(bmp);
        QCOMPARE(image.size(), QSize(320, 239));
        QCOMPARE(image.format(), QImage::Format_Indexed8);
    }

    // What a screen reader says for the picture, in the programs' language.
    void pictureCarriesItsDescription() {
        QCOMPARE(QString::fromUtf8(read("caps.txt")),
                 QStringLiteral("Cinque berretti di colori diversi appesi ai pioli di una "
                                "staccionata di legno, sotto un cielo azzurro con nuvole.\n"));
    }

    void iconHoldsThreeImages() {
        const QByteArray ico = read("greet.ico");
        // The icon file's header: a reserved 0, type 1 for an icon, then the number of images.
        QCOMPARE(u16(ico, 0), 0);
        QCOMPARE(u16(ico, 2), 1);
        QCOMPARE(u16(ico, 4), 3);
        const struct {
            int size, colours, bits;
        } expected[] = {{32, 2, 1}, {32, 16, 4}, {16, 16, 4}};
        for (int i = 0; i < 3; ++i) {
            // The directory follows the 6-byte header in entries of 16 bytes, so the three start
            // at 6, 22 and 38.
            const int entry = 6 + 16 * i;
            QCOMPARE(quint8(ico[entry]), quint8(expected[i].size));
            QCOMPARE(quint8(ico[entry + 1]), quint8(expected[i].size));
            QCOMPARE(quint8(ico[entry + 2]), quint8(expected[i].colours));
            QCOMPARE(u16(ico, entry + 6), expected[i].bits);
            // The entry's last field is the image's offset from the start of the file; the bitmap
            // header checked below begins there.
            const int image = static_cast<int>(u32(ico, entry + 12));
            QCOMPARE(u32(ico, image), 40u);  // an uncompressed bitmap
            // The header's height covers the colour rows and the mask rows together, so a 32-pixel
            // image says 64.
            QCOMPARE(static_cast<int>(u32(ico, image + 8)),
                     2 * expected[i].size);  // colour bitmap and mask
            QCOMPARE(u16(ico, image + 14), expected[i].bits);
        }
    }

    // The run time decodes the icon itself; Qt's own icon reader must see the same pixels.
    void programIconShowsTheIconFilesImages() {
        const QIcon icon = forms::detail::programIcon();
        // Three images but two sizes, since two of them are 32 by 32.
        QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
        QImageReader reader(QStringLiteral(":/assets/greet.ico"));
        QList<QImage> byQt;
        for (int i = 0; i < reader.imageCount(); ++i) {
            reader.jumpToImage(i);
            // One common format for both sides, so that the comparison is about pixels and not
            // about how each decoder stores them.
            byQt << reader.read().convertToFormat(QImage::Format_ARGB32);
        }
        QCOMPARE(byQt.size(), 3);
        // Images come in file order, so index 1 is the 32-pixel image with 16 colours: the icon
        // must show that one and not the two-colour image of the same size.
        QCOMPARE(icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32),
                 byQt[1]);
        QCOMPARE(icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32),
                 byQt[2]);
    }
};

// Creates the application object that the pixmaps above need.
QTEST_MAIN(AssetsTest)
#include "assets_test.moc"
