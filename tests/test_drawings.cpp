// The profile pictures in data/: bitmaps the program loads into its picture area, and exactly
// what the drawing generator makes today, so that a changed drawing is never left uncommitted.

#include "support.h"

#include "tools/drawings/drawings.h"
#include "ui/picture.h"

#include <QFile>
#include <QTest>

namespace {

const drawings::Drawing* Find(const QString& name)
{
    for (const drawings::Drawing& drawing : drawings::All())
        if (name == QLatin1String(drawing.file))
            return &drawing;
    return nullptr;
}

quint16 Word(const QByteArray& bytes, int offset)
{
    return static_cast<quint16>(static_cast<quint8>(bytes[offset]) | static_cast<quint8>(bytes[offset + 1]) << 8);
}

} // namespace

class TestDrawings : public QObject {
    Q_OBJECT
private slots:
    void committedPicture_data();
    void committedPicture();
    void generatorReproducesPicture_data() { committedPicture_data(); }
    void generatorReproducesPicture();
};

void TestDrawings::committedPicture_data()
{
    // The names the page switch loads.
    QTest::addColumn<QString>("name");
    for (const char* name : {"metryczny.bmp", "trapezowy.bmp", "rurowy_walc.bmp", "instalacyjny.bmp",
                             "rurowy_stoz.bmp", "npt.bmp"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestDrawings::committedPicture()
{
    QFETCH(QString, name);
    support::WorkDir dir;
    const QImage image = picture::LoadBitmap(name);
    QCOMPARE(image.size(), QSize(drawings::kWidth, drawings::kHeight));

    const QByteArray bytes = dir.Read(name);
    QVERIFY(bytes.size() > 54);
    QCOMPARE(Word(bytes, 28), quint16(24)); // bits per pixel
    QCOMPARE(Word(bytes, 30), quint16(0));  // uncompressed

    // A drawing, not a blank placeholder: white paper with a fair share of dark lines.
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 96;
    QVERIFY2(ink > 400, qPrintable(QStringLiteral("only %1 dark pixels").arg(ink)));
}

void TestDrawings::generatorReproducesPicture()
{
    QFETCH(QString, name);
    const drawings::Drawing* drawing = Find(name);
    QVERIFY2(drawing, "the generator does not draw this picture");

    QFile file(support::DataDir() + QLatin1Char('/') + name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray committed = file.readAll();
    const QByteArray drawn = drawings::Bitmap(*drawing);
    if (drawn != committed) {
        qsizetype at = 0;
        while (at < drawn.size() && at < committed.size() && drawn[at] == committed[at])
            ++at;
        QFAIL(qPrintable(QStringLiteral("%1 (%2 bytes) differs from the drawing (%3 bytes) from byte %4 on; "
                                        "build the regenerate-drawings target and commit the result")
                             .arg(name)
                             .arg(committed.size())
                             .arg(drawn.size())
                             .arg(at)));
    }
}

QTEST_MAIN(TestDrawings)
#include "test_drawings.moc"
