// The graph picture: Graphviz's layout read back, the view that paints it,
// and saving it as PNG or SVG.
#include "picture/GraphView.h"
#include "picture/GraphvizLayout.h"
#include "picture/PictureExport.h"
#include "picture/PicturePainter.h"
#include "platform/application.h"
#include "platform/exceptions.h"
#include "support/SamplePictures.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace picture;

Q_DECLARE_METATYPE(picture::Picture)

class TestPicture : public QObject {
    Q_OBJECT
private slots:
    void screenshots();
};

static QImage render(const Picture &p, const Layout &l, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    paintPicture(painter, QRectF(image.rect()), p, l);
    return image;
}

void TestPicture::screenshots()
{
    const QString dir = qEnvironmentVariable("TERVALO_SCREENSHOTS");
    if (dir.isEmpty())
        QSKIP("TERVALO_SCREENSHOTS not set");
    QDir().mkpath(dir);
    struct Shot {
        const char *name;
        Picture picture;
        QSize size;
    };
    Picture tree = samples::Tree(15, 7, 15);
    tree.vertices[4].current = true;
    tree.edges[3].style = EdgeStyle::Current;
    Picture small = samples::Dense(12, 3, 5, true);
    const Shot shots[] = {
        {"tree-badges", tree, {700, 450}},
        {"ranked-small", small, {700, 450}},
        {"directed-loops", samples::SmallDirected(), {700, 450}},
        {"tree-99", samples::Tree(99, 3, 99), {1200, 700}},
        {"dense-99", samples::Dense(99, 13, 11, false), {1000, 1000}},
        {"dense-99-ranked", samples::Dense(99, 13, 11, true), {1200, 800}},
        {"dense-30", samples::Dense(30, 3, 2, false), {800, 600}},
    };
    for (const Shot &s : shots) {
        const Layout l = GraphvizLayout::layout(s.picture);
        QVERIFY(render(s.picture, l, s.size).save(dir + u'/' + QLatin1String(s.name) + QStringLiteral(".png")));
        qInfo("%s: %s", s.name, qPrintable(l.engine));
    }
}

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
