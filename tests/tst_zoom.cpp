// The picture's zoom as a student works it: Ctrl+plus, Ctrl+minus, Ctrl+0 and
// Ctrl+wheel in the real picture window, dragging to pan, and the first view
// of a long chain legible and scrolling.
#include "picture/GraphView.h"
#include "picture/PictureWindow.h"
#include "shell/UTervalo.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <memory>

using picture::GraphView;
using picture::PictureWindow;

class TestZoom : public QObject {
    Q_OBJECT
private slots:
    void init() { session = std::make_unique<TervaloSession>(); }
    void cleanup() { session.reset(); }

    void zoomKeysChangeScale_data();
    void zoomKeysChangeScale();
    void ctrlZeroFitsTheScene_data();
    void ctrlZeroFitsTheScene();
    void wheelZoomsAroundTheCursor();
    void plainWheelScrolls();
    void longChainStartsLegibleAndScrolls_data();
    void longChainStartsLegibleAndScrolls();
    void dragPans();
    void marksKeepTheZoomNewGraphFits();
    void zoomStopsAtItsLimits();
    void screenshots();

private:
    std::unique_ptr<TervaloSession> session;
};

namespace {

// 1 -> 2 -> ... -> n.
QString chain(int n)
{
    QStringList lists;
    for (int v = 1; v < n; ++v)
        lists << QStringLiteral("%1: %2").arg(v).arg(v + 1);
    return lists.join(QStringLiteral("; "));
}

// Vertex 1 with 13 children, each with up to 13 of its own: 99 vertices,
// 85 of them side by side on the lowest rank.
QString wideTree()
{
    QStringList lists;
    QStringList children;
    for (int c = 2; c <= 14; ++c)
        children << QString::number(c);
    lists << QStringLiteral("1: ") + children.join(QStringLiteral(", "));
    int next = 15;
    for (int parent = 2; parent <= 14 && next <= 99; ++parent) {
        QStringList own;
        for (int k = 0; k < 13 && next <= 99; ++k)
            own << QString::number(next++);
        lists << QStringLiteral("%1: %2").arg(parent).arg(own.join(QStringLiteral(", ")));
    }
    return lists.join(QStringLiteral("; "));
}

// The picture window on lab 2's graph, shown, active, at a size of a screen.
GraphView *openView(const QString &graph = {})
{
    PictureWindow *w = openPictureOn(2, graph);
    w->resize(900, 600);
    w->show();
    QApplication::setActiveWindow(w);
    if (!QTest::qWaitForWindowActive(w))
        return nullptr;
    return w->view();
}

bool scrolls(const GraphView *view)
{
    return view->horizontalScrollBar()->maximum() > 0 || view->verticalScrollBar()->maximum() > 0;
}

} // namespace

void TestZoom::zoomKeysChangeScale_data()
{
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<double>("factor");
    QTest::newRow("ctrl+plus") << (Qt::CTRL | Qt::Key_Plus) << 1.25;
    QTest::newRow("ctrl+shift+plus, as a US keyboard types it") << (Qt::CTRL | Qt::SHIFT | Qt::Key_Plus) << 1.25;
    QTest::newRow("ctrl+equal") << (Qt::CTRL | Qt::Key_Equal) << 1.25;
    QTest::newRow("ctrl+keypad plus") << QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)
                                      << 1.25;
    QTest::newRow("ctrl+minus") << (Qt::CTRL | Qt::Key_Minus) << 0.8;
    QTest::newRow("ctrl+keypad minus") << QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus)
                                       << 0.8;
    QTest::newRow("plus alone") << QKeyCombination(Qt::Key_Plus) << 1.0;
    QTest::newRow("minus alone") << QKeyCombination(Qt::Key_Minus) << 1.0;
}

void TestZoom::zoomKeysChangeScale()
{
    QFETCH(QKeyCombination, keys);
    QFETCH(double, factor);
    GraphView *view = openView();
    QVERIFY(view);
    const double before = view->scale();
    QVERIFY(view->isFitted());
    const QImage shown = view->viewport()->grab().toImage();
    pressKey(keys);
    QVERIFY2(qFuzzyCompare(view->scale(), before * factor),
             qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(view->scale())));
    QCOMPARE(view->isFitted(), factor == 1.0);
    // Painted at the new scale.
    QCOMPARE(view->viewport()->grab().toImage() == shown, factor == 1.0);
}

void TestZoom::ctrlZeroFitsTheScene_data()
{
    QTest::addColumn<QString>("graph");
    QTest::addColumn<bool>("wholeInView");
    QTest::newRow("lab 2's example") << QString() << true;
    QTest::newRow("chain of 99") << chain(99) << false;
}

// Zoomed in and out, Ctrl+0 comes back to the fitted view: the whole picture
// in the window, or, for a picture too large for that, the legible size.
void TestZoom::ctrlZeroFitsTheScene()
{
    QFETCH(QString, graph);
    QFETCH(bool, wholeInView);
    GraphView *view = openView(graph);
    QVERIFY(view);
    const double fitted = view->scale();
    QCOMPARE(fitted, view->fitScale());
    QCOMPARE(scrolls(view), !wholeInView);
    for (int i = 0; i < 3; ++i)
        pressKey(Qt::CTRL | Qt::Key_Plus);
    pressKey(Qt::CTRL | Qt::Key_Minus);
    QVERIFY(view->scale() > fitted * 1.5);
    QVERIFY(scrolls(view));
    pressKey(Qt::CTRL | Qt::Key_0);
    QVERIFY(view->isFitted());
    QCOMPARE(view->scale(), fitted);
    QCOMPARE(scrolls(view), !wholeInView);
    if (wholeInView) {
        // Every bit of the picture inside the view: its content is no larger.
        const QSizeF content = (view->layout().bounds.size() + QSizeF(40, 40)) * view->scale();
        QVERIFY(content.width() <= view->viewport()->width() + 1);
        QVERIFY(content.height() <= view->viewport()->height() + 1);
        // And fitted, not just small: it touches two sides, or is at its cap.
        // The legend's line under the drawing counts where the height is
        // what limits the fit.
        const QSizeF whole = view->contentSize(view->scale());
        QVERIFY(content.width() >= view->viewport()->width() - 1 || whole.height() >= view->viewport()->height() - 1 ||
                qFuzzyCompare(view->scale(), 2.0));
    } else {
        QCOMPARE(view->scale(), GraphView::kLegibleScale);
    }
}

// Ctrl+wheel zooms a notch at a time, keeping the point under the cursor.
void TestZoom::wheelZoomsAroundTheCursor()
{
    GraphView *view = openView(chain(99));
    QVERIFY(view);
    pressKey(Qt::CTRL | Qt::Key_Plus); // some room to scroll either way
    QVERIFY(view->layout().bounds.height() > view->layout().bounds.width());
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2);
    const QPointF cursor(view->viewport()->width() * 0.3, view->viewport()->height() * 0.6);
    auto contentUnder = [&] {
        // The point of the unscaled picture under the cursor.
        return (cursor + QPointF(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value())) /
               view->scale();
    };
    const QPointF before = contentUnder();
    const double scale = view->scale();
    QWheelEvent wheel(cursor, view->viewport()->mapToGlobal(cursor), QPoint(), QPoint(0, 240), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
    QVERIFY(qFuzzyCompare(view->scale(), scale * 1.25 * 1.25));
    // Along the chain, which scrolls before and after; across it the picture
    // stays centred.
    QVERIFY(view->verticalScrollBar()->maximum() > 0);
    const QPointF after = contentUnder();
    QVERIFY2(std::abs(after.y() - before.y()) * view->scale() <= 1.0,
             qPrintable(QStringLiteral("%1 -> %2").arg(before.y()).arg(after.y())));
}

void TestZoom::plainWheelScrolls()
{
    GraphView *view = openView(chain(99));
    QVERIFY(view);
    QScrollBar *bar =
        view->verticalScrollBar()->maximum() > 0 ? view->verticalScrollBar() : view->horizontalScrollBar();
    const double scale = view->scale();
    const QPointF at(view->viewport()->rect().center());
    QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
    QCOMPARE(view->scale(), scale);
    QVERIFY(bar->value() > 0);
}

void TestZoom::longChainStartsLegibleAndScrolls_data()
{
    QTest::addColumn<QString>("graph");
    QTest::newRow("chain of 99") << chain(99);
    QTest::newRow("wide tree of 99") << wideTree();
}

// A large graph is not shrunk to a faint line: its names are as high as
// legible text, and the picture runs on past the window.
void TestZoom::longChainStartsLegibleAndScrolls()
{
    QFETCH(QString, graph);
    GraphView *view = openView(graph);
    QVERIFY(view);
    QCOMPARE(view->picture().vertices.size(), 99);
    const double nameHeight = picture::GraphvizLayout::kNodeFontSize * view->scale();
    QVERIFY2(nameHeight >= GraphView::kLegibleNamePixels - 1e-9, qPrintable(QString::number(nameHeight)));
    const QSizeF bounds = view->layout().bounds.size();
    // It scrolls along its long side, and fills the view across it where it can.
    QScrollBar *along = bounds.height() > bounds.width() ? view->verticalScrollBar() : view->horizontalScrollBar();
    QVERIFY(along->maximum() > 0);
    QCOMPARE(along->value(), 0); // from its start
    // Names show: dark text inside the circles, not a dotted line. The first
    // vertex's circle is in view, as wide as its name needs.
    const QImage image = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 100;
    QVERIFY2(dark > 500, qPrintable(QString::number(dark)));
}

void TestZoom::dragPans()
{
    GraphView *view = openView(chain(99));
    QVERIFY(view);
    pressKey(Qt::CTRL | Qt::Key_Plus); // wider than the view too
    QScrollBar *h = view->horizontalScrollBar();
    QScrollBar *v = view->verticalScrollBar();
    QVERIFY(v->maximum() > 200 || h->maximum() > 200);
    h->setValue(h->maximum() / 2);
    v->setValue(v->maximum() / 2);
    const QPoint h0(h->value(), v->value());
    QWidget *port = view->viewport();
    const QPoint from = port->rect().center();
    QCOMPARE(port->cursor().shape(), Qt::OpenHandCursor);
    QTest::mousePress(port, Qt::LeftButton, {}, from);
    QCOMPARE(port->cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseMove(port, from + QPoint(-30, -40));
    QTest::mouseMove(port, from + QPoint(-60, -80));
    QTest::mouseRelease(port, Qt::LeftButton, {}, from + QPoint(-60, -80));
    QCOMPARE(port->cursor().shape(), Qt::OpenHandCursor);
    // The picture follows the mouse: dragged up and left, it scrolls on.
    const QPoint expected(std::min(h->maximum(), h0.x() + 60), std::min(v->maximum(), h0.y() + 80));
    QCOMPARE(QPoint(h->value(), v->value()), expected);
    QVERIFY(QPoint(h->value(), v->value()) != h0);
}

// The player's marks repaint at the zoom and place the student chose; a new
// graph starts fitted again.
void TestZoom::marksKeepTheZoomNewGraphFits()
{
    GraphView *view = openView(chain(99));
    QVERIFY(view);
    pressKey(Qt::CTRL | Qt::Key_Plus);
    pressKey(Qt::CTRL | Qt::Key_Plus);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 3);
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum() / 3);
    const double zoomed = view->scale();
    const QPoint place(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
    const int layouts = view->layoutCount();
    picture::Picture marked = view->picture();
    marked.vertices[5].current = true;
    view->setPicture(marked);
    QCOMPARE(view->layoutCount(), layouts);
    QCOMPARE(view->scale(), zoomed);
    QCOMPARE(QPoint(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value()), place);

    picture::Picture other = view->picture();
    other.vertices.removeLast();
    other.edges.removeLast();
    view->setPicture(other);
    QCOMPARE(view->layoutCount(), layouts + 1);
    QVERIFY(view->isFitted());
    QCOMPARE(view->scale(), view->fitScale());
    QCOMPARE(QPoint(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value()), QPoint(0, 0));
}

// However often pressed, the zoom stays where a picture is still a picture:
// out no further than the whole fits (or a fifth), in no further than 8x.
void TestZoom::zoomStopsAtItsLimits()
{
    GraphView *view = openView(chain(99));
    QVERIFY(view);
    for (int i = 0; i < 40; ++i)
        pressKey(Qt::CTRL | Qt::Key_Minus);
    const QSizeF whole = (view->layout().bounds.size() + QSizeF(40, 40)) * view->scale();
    QVERIFY(view->scale() > 0);
    QVERIFY(whole.width() <= view->maximumViewportSize().width() + 1);
    QVERIFY(whole.height() <= view->maximumViewportSize().height() + 1);
    QVERIFY(!view->viewport()->grab().isNull());
    for (int i = 0; i < 60; ++i)
        pressKey(Qt::CTRL | Qt::Key_Plus);
    QCOMPARE(view->scale(), 8.0);
    QVERIFY(!view->viewport()->grab().isNull());
}

// TERVALO_SCREENSHOTS=DIR: the picture window on large graphs, as it opens
// and zoomed.
void TestZoom::screenshots()
{
    SKIP_UNLESS_SCREENSHOTS();
    const struct {
        const char *name;
        QString graph;
        int zoomIn;
    } shots[] = {{"zoom-chain", chain(99), 0},
                 {"zoom-wide-tree", wideTree(), 0},
                 {"zoom-example", QString(), 0},
                 {"zoom-example-in", QString(), 3},
                 {"zoom-chain-out", chain(99), -12}};
    for (const auto &shot : shots) {
        session.reset(); // each on a fresh grid
        session = std::make_unique<TervaloSession>();
        GraphView *view = openView(shot.graph);
        QVERIFY(view);
        for (int i = 0; i < std::abs(shot.zoomIn); ++i)
            pressKey(shot.zoomIn > 0 ? Qt::CTRL | Qt::Key_Plus : Qt::CTRL | Qt::Key_Minus);
        QCoreApplication::processEvents(); // the scroll bars come and go a moment later
        saveScreenshot(view->window(), QLatin1String(shot.name));
    }
}

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
