// The smaller controls: ticker, animated picture, picture placement, the "Zircon" style
// and the program's pictures.
#include "AnimatedPicture.h"
#include "ArtworkPainter.h"
#include "GifWriter.h"
#include "PictureBox.h"
#include "Ticker.h"
#include "UiPictures.h"
#include "VisualStyle.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QtTest>

using namespace ui;

namespace {

// Frame i is filled with red 40*i, so every frame differs, e.g. 0, 40, 80 and 120 for four frames.
QByteArray animation(int frames, QSize size)
{
    QList<QImage> images;
    for (int i = 0; i < frames; ++i) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(QColor(40 * i, 100, 200));
        images << image;
    }
    return GifWriter::encode(images, 5, Qt::white);
}

/// Counts paint events of a widget.
class PaintCounter : public QObject
{
public:
    // The filter returns false, so paint events still reach the widget; only Paint events are
    // counted.
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        count += e->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

} // namespace

class ControlsTest : public QObject
{
    Q_OBJECT

private slots:
    // An HTML item with a line break and a larger font still adds more width than the plain item
    // plus the spacing between them.
    void tickerDefaultsAndItems()
    {
        Ticker ticker;
        QCOMPARE(ticker.interval(), 10);
        QCOMPARE(ticker.step(), 1);
        QCOMPARE(ticker.loopSpacing(), 100);
        QVERIFY(!ticker.isActive());
        ticker.resize(300, 40);
        ticker.addItem({"Kampanya", Qt::AlignVCenter, TickerItem::Style::PlainText});
        const int plain = ticker.contentWidth();
        QVERIFY(plain > 0);
        ticker.addItem({"<b>Yeni</b> <i>ürünler</i><br><font color='red' size='5'>geldi</font>",
                        Qt::AlignVCenter, TickerItem::Style::Html});
        QCOMPARE(ticker.itemCount(), 2);
        QVERIFY(ticker.contentWidth() > plain + ticker.itemSpacing());
        ticker.clearItems();
        QCOMPARE(ticker.contentWidth(), 0);
        ticker.advance(); // nothing to move
        QCOMPARE(ticker.offset(), 0);
    }

    void tickerMovesAndLoops()
    {
        Ticker ticker;
        ticker.resize(50, 30);
        ticker.addItem({"abc"});
        ticker.setStep(5);
        ticker.setLoopSpacing(20);
        // The distance one pass travels: the widget width plus the content plus the gap between
        // loops.
        const int pass = 50 + ticker.contentWidth() + 20;
        ticker.setLoopLimit(2);
        ticker.setActive(true);
        // With a loop limit of 2 the ticker stops by itself and returns its offset to 0.
        QTRY_VERIFY_WITH_TIMEOUT(!ticker.isActive(), 10000); // two passes, then it stops
        QCOMPARE(ticker.loops(), 2);
        QCOMPARE(ticker.offset(), 0);
        // Limit 0 runs until it is stopped; after setActive(false) the offset no longer moves.
        ticker.setLoopLimit(0);
        ticker.setActive(true);
        QTRY_VERIFY(ticker.offset() > 0);
        ticker.setActive(false);
        const int at = ticker.offset();
        QTest::qWait(50);
        QCOMPARE(ticker.offset(), at);
        QVERIFY(at < pass);
    }

    // The ticker paints opaquely, so its own repaints must not make the parent repaint.
    void tickerRepaintsOnlyItself()
    {
        QWidget parent;
        parent.resize(400, 100);
        auto* ticker = new Ticker(&parent);
        ticker->setGeometry(0, 60, 400, 40);
        ticker->addItem({"Duyuru"});
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QVERIFY(ticker->testAttribute(Qt::WA_OpaquePaintEvent));
        // Installed after exposure so the paints of the first show are not counted.
        PaintCounter parentPaints(&parent);
        PaintCounter tickerPaints(ticker);
        ticker->setActive(true);
        QTRY_VERIFY(tickerPaints.count >= 3);
        QCOMPARE(parentPaints.count, 0);
    }

    void tickerOwnerDrawnItem()
    {
        Ticker ticker;
        ticker.resize(200, 40);
        QList<int> asked;
        // The callback is asked for the bitmap when the item is added; its 120-pixel width becomes
        // the content width.
        ticker.setDrawItem([&asked](int index, QImage& bitmap) {
            asked << index;
            bitmap = QImage(120, 30, QImage::Format_RGB32);
            bitmap.fill(Qt::blue);
        });
        ticker.addItem({"", Qt::AlignVCenter, TickerItem::Style::OwnerDraw});
        QVERIFY(asked.contains(0));
        QCOMPARE(ticker.contentWidth(), 120);
        // After 150 steps of the default step 1, the blue bitmap covers x = 100.
        for (int i = 0; i < 150; ++i)
            ticker.advance();
        const QImage shot = ticker.grab().toImage();
        QCOMPARE(shot.pixelColor(100, 20), QColor(Qt::blue));
    }

    // A loaded animation starts running; picture() has the frame size, not the widget size.
    void animatedPictureFromBytes()
    {
        AnimatedPicture gif;
        gif.resize(100, 50);
        QVERIFY(gif.loadFromBytes(animation(4, {40, 20})));
        QCOMPARE(gif.frameCount(), 4);
        QVERIFY(gif.isRunning());
        QCOMPARE(gif.picture().size(), QSize(40, 20));
        gif.setAnimate(false);
        QVERIFY(!gif.isRunning());
        // A failed load also clears the picture shown before it.
        QVERIFY(!gif.loadFromBytes("GIF89a broken"));
        QVERIFY(gif.picture().isNull());
        QVERIFY(!gif.loadFromFile("/yok/banner.gif"));
    }

    // With auto height the widget takes the picture's height of 60.
    void animatedPictureSizesItsHeight()
    {
        AnimatedPicture strip;
        strip.setAutoHeight(true);
        strip.setFixedHeight(0); // nothing to show yet
        QVERIFY(strip.loadFromBytes(animation(2, {300, 60})));
        QCOMPARE(strip.height(), 60);
        strip.clearAnimation();
        QCOMPARE(strip.height(), 60); // the caller decides the empty height
    }

    // All rows place a picture into a 100x75 area; e.g. 200x50 proportional gives 100x25, centred
    // vertically at (75-25)/2 = 25, and 20x10 unscaled centres at x (100-20)/2 = 40 and y 32.5
    // rounded to 33.
    void picturePlacement_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<bool>("proportional");
        QTest::addColumn<bool>("center");
        QTest::addColumn<QRect>("placed");
        const QSize wide(200, 50);
        QTest::newRow("stretched, proportional, centred")
            << wide << true << true << true << QRect(0, 25, 100, 25);
        QTest::newRow("stretched to the area")
            << wide << true << false << false << QRect(0, 0, 100, 75);
        QTest::newRow("small picture centred")
            << QSize(20, 10) << false << true << true << QRect(40, 33, 20, 10);
        // Enlarged proportionally by the smaller factor, min(100/20, 75/10) = 5, giving 100x50
        // placed at the top left.
        QTest::newRow("small picture enlarged")
            << QSize(20, 10) << true << true << false << QRect(0, 0, 100, 50);
        QTest::newRow("big picture shrunk")
            << wide << false << true << false << QRect(0, 0, 100, 25);
    }

    void picturePlacement()
    {
        QFETCH(QSize, picture);
        QFETCH(bool, stretch);
        QFETCH(bool, proportional);
        QFETCH(bool, center);
        QFETCH(QRect, placed);
        QCOMPARE(
            PictureBox::placement(picture, QRect(0, 0, 100, 75), stretch, proportional, center),
            placed);
    }

    // apply returns false for an unknown name.
    void zirconStyle()
    {
        QVERIFY(VisualStyle::styleSheet("Zircon").contains("QTabBar::tab"));
        QVERIFY(!VisualStyle::apply("Obsidian"));
        QCOMPARE(qApp->styleSheet(), QString()); // an unknown name keeps the default look
        QVERIFY(VisualStyle::apply("Zircon"));
        QCOMPARE(qApp->styleSheet(), VisualStyle::styleSheet("Zircon"));
        // Resets the application look so later tests start from the default.
        qApp->setStyleSheet(QString());
    }

    // Each status index must have a picture, and so must every new, campaign and picture flag
    // index.
    void programPictures()
    {
        const ImageList grid = UiPictures::gridImages();
        for (int index : UiPictures::durumIndexes())
            QVERIFY2(!grid.at(index).isNull(), qPrintable(QString::number(index)));
        QCOMPARE(UiPictures::durumIndexes().size(), 6);
        QVERIFY(grid.at(3).isNull()); // unused index of the status list
        for (const auto& flags : {UiPictures::yeniIndexes(), UiPictures::kampanyaIndexes(),
                                  UiPictures::resimIndexes()}) {
            for (int index : flags)
                QVERIFY(!grid.at(index).isNull());
        }
        const ImageList tabs = UiPictures::tabImages();
        // Every listed tab index must hold a 32x32 picture.
        for (int index : {0, 8, 3, 1, 10, 6, 5, 7, 12})
            QCOMPARE(tabs.at(index).size(), QSize(32, 32));
        QCOMPARE(UiPictures::logo().size(), QSize(412, 100));
        QCOMPARE(UiPictures::menuIcon().size(), QSize(48, 48));
        QVERIFY(!UiPictures::searchIcon().isNull());
        QImageReader busy(UiPictures::busyAnimation());
        QCOMPARE(busy.format(), QByteArray("gif"));
        QCOMPARE(busy.size(), QSize(28, 27));
        QVERIFY(busy.imageCount() > 1);
    }

    // The busy frames must survive encoding: same frame count, same size and a transparent corner.
    void gifWriterRoundTrip()
    {
        const QList<QImage> frames = ArtworkPainter::busyFrames();
        const QByteArray bytes = GifWriter::encode(frames, 8, Qt::white);
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer, "gif");
        QCOMPARE(reader.imageCount(), frames.size());
        const QImage first = reader.read();
        QCOMPARE(first.size(), QSize(28, 27));
        QCOMPARE(qAlpha(first.pixel(0, 0)), 0); // transparent background
        // Encoding no frames gives no bytes at all.
        QVERIFY(GifWriter::encode({}, 5, Qt::white).isEmpty());
    }
};

QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
