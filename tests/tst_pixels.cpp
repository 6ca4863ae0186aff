// What screenshots on a real X server showed: cells peeking out from under
// a title panel, the corners of maximised lab windows cut off, a gap between
// the status-bar panels, and credit lines as high as their fonts.
#include "platform/Forms.h"
#include "platform/Palette.h"
#include "platform/StringGrid.h"
#include "representations/ULab_01.h"
#include "shell/UTervalo.h"
#include "spanning/ULab_04.h"
#include "support/TestSupport.h"
#include "traversal/ULab_02.h"
#include "traversal/ULab_03.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <memory>

using namespace shell;
using namespace adjlist;
using namespace traversal;
using namespace representations;
using namespace spanning;

class TestPixels : public QObject {
    Q_OBJECT
private slots:
    void init() { session = std::make_unique<TervaloSession>(); }
    // Resetting here destroys the old session before the next init builds another. Without it, the
    // assignment in init would construct the new session while the old one was still alive.
    void cleanup() { session.reset(); }

    void titlePanelCoversCells_data();
    void titlePanelCoversCells();
    void maximisedWindowsKeepTheirCorners();
    void statusPanelsTouch();
    void creditLineHeights_data();
    void creditLineHeights();
    void classicWidgetsAreTheStylesOwn();
    void desktopPaletteDoesNotShowThrough_data();
    void desktopPaletteDoesNotShowThrough();
    void windowsPaintTheCurrentPalette();

private:
    std::unique_ptr<TervaloSession> session;
};

// Qt Test calls this before init, when the row's session does not exist yet, so the rows carry
// form and grid names instead of pointers.
void TestPixels::titlePanelCoversCells_data()
{
    QTest::addColumn<QString>("lab");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QRect>("gridRect");
    QTest::addColumn<QRect>("panelRect");
    // Each panel is its grid inset by 2 pixels on every side: x 224 + 2 = 226, width 290 - 4 =
    // 286. The pair below follows the same pattern, 217 to 219 and 301 to 297.
    const QRect lab1Grid(224, 10, 290, 290), lab1Panel(226, 12, 286, 286);
    const QRect adjGrid(217, 12, 301, 284), adjPanel(219, 14, 297, 280);
    QTest::newRow("lab1 incidenta") << "fLab01"
                                    << "StrGrid1" << lab1Grid << lab1Panel;
    QTest::newRow("lab1 adiacenta") << "fLab01"
                                    << "StrGrid2" << lab1Grid << lab1Panel;
    QTest::newRow("lab1 lista") << "fLab01"
                                << "StrGrid3" << lab1Grid << lab1Panel;
    QTest::newRow("lab2") << "fLab02"
                          << "StrGrid1" << adjGrid << adjPanel;
    QTest::newRow("lab3") << "fLab03"
                          << "StrGrid1" << adjGrid << adjPanel;
    QTest::newRow("lab4") << "fLab04"
                          << "StrGrid1" << adjGrid << adjPanel;
}

// In the title state the panel lies over the grid: no cell, not even the
// current one's highlighted edge, may show around it.
void TestPixels::titlePanelCoversCells()
{
    QFETCH(QString, lab);
    QFETCH(QString, grid);
    QFETCH(QRect, gridRect);
    QFETCH(QRect, panelRect);
    platform::TForm *form = lab == u"fLab01"   ? static_cast<platform::TForm *>(fLab01)
                            : lab == u"fLab02" ? static_cast<platform::TForm *>(fLab02)
                            : lab == u"fLab03" ? static_cast<platform::TForm *>(fLab03)
                                               : static_cast<platform::TForm *>(fLab04);
    askForEveryControl();
    auto *g = form->findChild<platform::TStringGrid *>(grid);
    auto *panel = form->findChild<QFrame *>(QStringLiteral("Panel3"));
    QVERIFY(g && panel);
    QCOMPARE(g->geometry(), gridRect);
    QCOMPARE(panel->geometry(), panelRect);
    const QRect cells(g->viewport()->mapTo(form, QPoint(0, 0)), g->viewport()->size());
    QVERIFY2(panelRect.contains(cells), qPrintable(QStringLiteral("cells at %1,%2 %3x%4")
                                                       .arg(cells.x())
                                                       .arg(cells.y())
                                                       .arg(cells.width())
                                                       .arg(cells.height())));
}

// A maximised lab window has no title bar, so no rounded frame corners
// either: the form's own colour reaches the very corners of the client area.
void TestPixels::maximisedWindowsKeepTheirCorners()
{
    for (platform::TForm *form : {static_cast<platform::TForm *>(fLab01), static_cast<platform::TForm *>(fLab02),
                                  static_cast<platform::TForm *>(fLab03), static_cast<platform::TForm *>(fLab04)}) {
        // Activation has to come first, because the frame is then fetched as the active subwindow
        // and the grab below must show this form on top.
        platform::bringToFront(form);
        QMdiSubWindow *frame = fMain->ClientArea->activeSubWindow();
        QCOMPARE(frame->widget(), form);
        // An empty mask means that no shape clips the frame.
        QVERIFY2(frame->mask().isEmpty(), qPrintable(form->objectName()));
        const QImage area = fMain->ClientArea->grab().toImage();
        const QColor face = form->palette().color(QPalette::Window);
        // Samples only the two top corners, each at its outermost pixel and one step diagonally
        // inwards.
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(1, 1), QPoint(area.width() - 1, 0), QPoint(area.width() - 2, 1)})
            QVERIFY2(area.pixelColor(corner) == face,
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(form->objectName()).arg(corner.x()).arg(corner.y())));
    }
}

void TestPixels::statusPanelsTouch()
{
    auto *first = fMain->StatusBar1->findChild<QLabel *>(QStringLiteral("StatusPanel1"));
    auto *second = fMain->StatusBar1->findChild<QLabel *>(QStringLiteral("StatusPanel2"));
    QVERIFY(first && second);
    QCOMPARE(first->width(), 150);
    QCOMPARE(second->width(), 200);
    QCOMPARE(first->x(), 0);
    QCOMPARE(second->x(), first->x() + first->width());
    QCOMPARE(second->y(), first->y());
    // bottom() is y + height - 1, the last row of the panel, so a strict comparison keeps that row
    // inside the bar.
    QVERIFY(first->geometry().bottom() < fMain->StatusBar1->height());
    QCOMPARE(first->text(), QStringLiteral(" Laborator, 2026"));
    QCOMPARE(second->text(), QStringLiteral(" Autori: echipa Tervalo"));
}

void TestPixels::creditLineHeights_data()
{
    QTest::addColumn<QString>("black");
    QTest::addColumn<QString>("coloured");
    QTest::addColumn<int>("height");
    QTest::newRow("line 1") << "Label3"
                            << "Label4" << 27;
    QTest::newRow("line 2") << "Label1"
                            << "Label5" << 12;
    QTest::newRow("line 3") << "Label2"
                            << "Label6" << 11;
}

// Each credit line, both copies, is as high as its font's pixel size.
void TestPixels::creditLineHeights()
{
    QFETCH(QString, black);
    QFETCH(QString, coloured);
    QFETCH(int, height);
    auto *back = fMain->Panel3->findChild<QLabel *>(black);
    auto *front = fMain->Panel3->findChild<QLabel *>(coloured);
    QVERIFY(back && front);
    QCOMPARE(back->height(), height);
    QCOMPARE(front->height(), height);
    // The text is still drawn inside the shorter label.
    QImage picture(front->size(), QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so it must be cleared for the alpha count to mean
    // anything.
    picture.fill(Qt::transparent);
    // DrawChildren alone leaves out the window background that render() paints by default, which
    // would otherwise count as ink.
    front->render(&picture, {}, {}, QWidget::DrawChildren);
    int inked = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            inked += qAlpha(picture.pixel(x, y)) != 0;
    // The threshold grows with the height: a 27-pixel line needs more than 108 inked pixels, an
    // 11-pixel line more than 44. A label that clips its text away falls below it.
    QVERIFY2(inked > height * 4, qPrintable(QString::number(inked)));
}

// Setting the program's palette at start-up moves no pixel on a light
// desktop but a selection's: its widget roles are the ones the default style
// gives, but for the selection's blue, darker so that white text on it
// stands out 4.5:1.
void TestPixels::classicWidgetsAreTheStylesOwn()
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(fusion);
    const QPalette classic = platform::classicPalette().widgets;
    const QPalette standard = fusion->standardPalette();
    const QPalette running = QApplication::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto role = QPalette::ColorRole(r);
            const QString where = QStringLiteral("group %1, role %2").arg(group).arg(r);
            if (role == QPalette::Highlight && group != QPalette::Disabled)
                QVERIFY2(platform::contrastRatio(classic.color(group, QPalette::HighlightedText),
                                                 classic.color(group, role)) >= 4.5,
                         qPrintable(where));
            else
                QVERIFY2(classic.color(group, role).rgba() == standard.color(group, role).rgba(), qPrintable(where));
            QVERIFY2(running.color(group, role).rgba() == classic.color(group, role).rgba(), qPrintable(where));
        }
}

// A lab window as it shows with its grid filled: lab 1 after "OK", labs 2 to
// 4 after "Introducere date"; and a cell of it that holds text.
static QImage filledLab(int lab, QRect *textCell)
{
    platform::TStringGrid *grid = nullptr;
    if (lab == 1) {
        platform::bringToFront(fLab01);
        click(fLab01->BitBtn1);
        grid = fLab01->StrGrid1;
    } else {
        TAdjListLab *w = lab == 2   ? static_cast<TAdjListLab *>(fLab02)
                         : lab == 3 ? static_cast<TAdjListLab *>(fLab03)
                                    : static_cast<TAdjListLab *>(fLab04);
        platform::bringToFront(w);
        click(w->btnData);
        grid = w->StrGrid1;
    }
    const QRect cell = grid->visualRect(grid->gridModel()->index(2, 2));
    *textCell = QRect(grid->viewport()->mapTo(fMain, cell.topLeft()), cell.size());
    return fMain->grab().toImage();
}

void TestPixels::desktopPaletteDoesNotShowThrough_data()
{
    QTest::addColumn<int>("lab");
    for (int lab = 1; lab <= 4; ++lab)
        QTest::addRow("lab %d", lab) << lab;
}

// A dark desktop sets the application's palette before the program starts:
// the program's own palette wins, so the white cells keep dark text and every
// pixel is as on a light desktop.
void TestPixels::desktopPaletteDoesNotShowThrough()
{
    QFETCH(int, lab);
    QRect cell;
    const QImage light = filledLab(lab, &cell);
    session.reset();
    QPalette dark(QColor(53, 53, 53), QColor(35, 35, 35));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(235, 235, 235));
    dark.setColor(QPalette::Base, QColor(25, 25, 25));
    QApplication::setPalette(dark);
    session = std::make_unique<TervaloSession>();
    QRect darkCell;
    const QImage onDark = filledLab(lab, &darkCell);
    QCOMPARE(darkCell, cell);
    QVERIFY(!cell.isEmpty());
    int lightest = 0, darkest = 255;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const int l = onDark.pixelColor(x, y).lightness();
            lightest = qMax(lightest, l);
            darkest = qMin(darkest, l);
        }
    QVERIFY2(lightest > 230 && darkest < 90, qPrintable(QStringLiteral("cell %1, text %2").arg(lightest).arg(darkest)));
    QVERIFY(onDark == light);
}

// Another palette, set before the windows are built, is what they paint:
// the cells, and the face of the window around them. Print stays classic.
void TestPixels::windowsPaintTheCurrentPalette()
{
    session.reset();
    platform::Palette other = platform::classicPalette();
    other.cell = QColor(255, 250, 205);
    other.face = QColor(200, 220, 200);
    platform::setColours(other);
    session = std::make_unique<TervaloSession>();
    QRect cell;
    const QImage image = filledLab(2, &cell);
    const QColor cellColour = image.pixelColor(cell.topLeft() + QPoint(1, 1));
    const QColor faceColour = image.pixelColor(fLab02->mapTo(fMain, QPoint(5, 300)));
    const bool printKept = platform::printColours() == platform::classicPalette();
    platform::setColours(platform::classicPalette());
    QCOMPARE(cellColour, other.cell);
    QCOMPARE(faceColour, other.face);
    QVERIFY(printKept);
}

// Supplies main() with a QApplication and runs the private slots. The moc include after it is
// needed because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestPixels)
#include "tst_pixels.moc"
