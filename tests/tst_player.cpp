// The step player in the picture window of labs 2, 3 and 4: what each step
// shows on the picture, in the lab's grid and in the lines under the picture,
// driven through its buttons and keys as a student would.
#include "picture/GraphView.h"
#include "picture/PictureWindow.h"
#include "picture/StepPlayer.h"
#include "platform/forms.h"
#include "representations/ULab_01.h"
#include "shell/UTervalo.h"
#include "spanning/ULab_04.h"
#include "support/TestSupport.h"
#include "traversal/ULab02_rez.h"
#include "traversal/ULab_02.h"
#include "traversal/ULab_03.h"

#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace picture;
using adjlist::TAdjListLab;

class TestPlayer : public QObject {
    Q_OBJECT
private slots:
    void init() { session = std::make_unique<TervaloSession>(); }
    void cleanup() { session.reset(); }

    void shownForListLabsOnly_data();
    void shownForListLabsOnly();
    void endEqualsTheButton_data();
    void endEqualsTheButton();
    void forwardThenBackShowsTheSame_data();
    void forwardThenBackShowsTheSame();
    void marksFollowTheStep_data();
    void marksFollowTheStep();
    void errorStepShowsTheMessage_data();
    void errorStepShowsTheMessage();
    void gridChangeStartsOver();
    void keyboardControls();
    void accessibleNames();
    void playingAdvancesToTheEnd();
    void screenshots();

private:
    std::unique_ptr<TervaloSession> session;
};

namespace {

QStringList resultOrder()
{
    QStringList order;
    for (int col = 0; col < 99; ++col)
        if (!traversal::fLab02rez->StrGrid1->cell(col, 0).isEmpty())
            order << traversal::fLab02rez->StrGrid1->cell(col, 0);
    return order;
}

// Everything the window shows of a step.
struct Shown {
    Picture picture;
    QHash<QPoint, QColor> marks;
    QString strip, order, narration, closing;
    bool operator==(const Shown &) const = default;
};

QHash<QPoint, QColor> gridMarks(platform::TStringGrid *grid)
{
    QHash<QPoint, QColor> marks;
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->colCount(); ++c)
            if (grid->cellMark(c, r).isValid())
                marks.insert(QPoint(c, r), grid->cellMark(c, r));
    return marks;
}

Shown shown(PictureWindow *w, TAdjListLab *l)
{
    StepPlayer *p = w->player();
    return {w->view()->picture(),   gridMarks(l->StrGrid1),     p->stripLine()->text(),
            p->orderLine()->text(), p->narrationLine()->text(), p->closingLine()->text()};
}

void toEnd(StepPlayer *p)
{
    click(p->endButton());
}

} // namespace

void TestPlayer::shownForListLabsOnly_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("shown");
    QTest::newRow("lab 1") << 1 << false;
    QTest::newRow("lab 2") << 2 << true;
    QTest::newRow("lab 3") << 3 << true;
    QTest::newRow("lab 4") << 4 << true;
}

void TestPlayer::shownForListLabsOnly()
{
    QFETCH(int, number);
    QFETCH(bool, shown);
    if (number == 1) {
        platform::bringToFront(representations::fLab01);
        shell::fMain->sbDesen->click();
    } else {
        openPictureOn(number, QStringLiteral("1: 2, 3; 2: 4"));
    }
    PictureWindow *w = shell::fMain->pictureWindow();
    QVERIFY(w->isVisible());
    QCOMPARE(w->player()->isVisible(), shown);
    if (!shown)
        return;
    // It starts at step 0, no click on "Afisare rezultat  " needed.
    QCOMPARE(w->player()->position(), 0);
    QVERIFY(w->player()->stepCount() > 1);
    QVERIFY(!w->player()->narrationLine()->text().isEmpty());
    QVERIFY(!w->player()->startButton()->isEnabled());
    QVERIFY(w->player()->forwardButton()->isEnabled());
}

void TestPlayer::endEqualsTheButton_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("graph");
    for (int number : {2, 3, 4})
        for (quint32 seed = 1; seed <= 6; ++seed)
            QTest::addRow("lab %d, seed %u", number, seed) << number << randomLists(seed * 7919 + number, number == 4);
}

// Stepping one step at a time to the end gives the button's outcome: the
// result row, or the cells that lab 4's button empties.
void TestPlayer::endEqualsTheButton()
{
    QFETCH(int, number);
    QFETCH(QString, graph);
    PictureWindow *w = openPictureOn(number, graph);
    StepPlayer *p = w->player();
    TAdjListLab *l = listLab(number);
    while (p->forwardButton()->isEnabled())
        click(p->forwardButton());
    QCOMPARE(p->position(), p->stepCount() - 1);
    QVERIFY(session->ui.boxes.isEmpty()); // the player opens no box
    const platform::CellGrid before = l->StrGrid1->gridModel()->cells();
    const QList<adjlist::CellPos> flagged = p->step().emptied;
    for (const adjlist::CellPos &cell : flagged) {
        QVERIFY(l->StrGrid1->cellMark(cell.col, cell.row).isValid());
        QVERIFY(!l->StrGrid1->cell(cell.col, cell.row).isEmpty()); // flagged, not emptied
    }
    click(l->btnRez);
    if (number != 4) {
        const QStringList order = resultOrder();
        QCOMPARE(p->orderLine()->text(),
                 order.isEmpty() ? QStringLiteral("Ordinea:") : QStringLiteral("Ordinea: ") + order.join(u' '));
        return;
    }
    QList<adjlist::CellPos> emptied;
    for (int r = 0; r < before.rowCount(); ++r)
        for (int c = 1; c < before.colCount(); ++c)
            if (!before.cell(c, r).isEmpty() && l->StrGrid1->cell(c, r).isEmpty())
                emptied << adjlist::CellPos{c, r};
    QList<adjlist::CellPos> sorted = flagged;
    std::sort(sorted.begin(), sorted.end(), [](const adjlist::CellPos &a, const adjlist::CellPos &b) {
        return std::pair(a.row, a.col) < std::pair(b.row, b.col);
    });
    QCOMPARE(sorted, emptied);
}

void TestPlayer::forwardThenBackShowsTheSame_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("lab 2") << 2;
    QTest::newRow("lab 3") << 3;
    QTest::newRow("lab 4") << 4;
}

void TestPlayer::forwardThenBackShowsTheSame()
{
    QFETCH(int, number);
    PictureWindow *w = openPictureOn(number, randomLists(4242 + number, number == 4));
    StepPlayer *p = w->player();
    const int last = int(p->stepCount()) - 1;
    QVERIFY(last >= 3);
    for (int k = 0; k < last; ++k) {
        const Shown here = shown(w, listLab(number));
        click(p->forwardButton());
        QCOMPARE(p->position(), k + 1);
        const Shown next = shown(w, listLab(number));
        QVERIFY2(!(next == here), "a step changes what is shown");
        click(p->backButton());
        QCOMPARE(p->position(), k);
        QVERIFY(shown(w, listLab(number)) == here);
        click(p->forwardButton());
        QVERIFY(shown(w, listLab(number)) == next);
    }
    // The marks are the step's own, on the current vertex, arc and cell.
    const PlayerStep &s = p->step();
    const Picture &pic = w->view()->picture();
    int current = 0;
    for (const Vertex &v : pic.vertices)
        current += v.current ? 1 : 0;
    QCOMPARE(current, s.vertex > 0 ? 1 : 0);
    if (s.cell)
        QVERIFY(listLab(number)->StrGrid1->cellMark(s.cell->col, s.cell->row).isValid());
}

// Every step's arc is the one highlighted edge; lab 4's cells that the run
// would empty fade their edges, and only those are flagged in the grid.
void TestPlayer::marksFollowTheStep_data()
{
    forwardThenBackShowsTheSame_data();
}

void TestPlayer::marksFollowTheStep()
{
    QFETCH(int, number);
    PictureWindow *w = openPictureOn(number, randomLists(99 + number, number == 4));
    StepPlayer *p = w->player();
    TAdjListLab *l = listLab(number);
    bool sawFaint = false;
    do {
        const PlayerStep &s = p->step();
        const Picture &pic = w->view()->picture();
        int currentEdges = 0, faint = 0;
        for (const Edge &e : pic.edges) {
            currentEdges += e.style == EdgeStyle::Current ? 1 : 0;
            faint += e.style == EdgeStyle::Faint ? 1 : 0;
        }
        QCOMPARE(currentEdges, s.arc ? 1 : 0);
        if (number == 4 && !s.removed.isEmpty()) {
            // The arc looked at is highlighted over its fading.
            const auto samePair = [&](const adjlist::Arc &a) {
                return s.arc &&
                       ((a.from == s.arc->from && a.to == s.arc->to) || (a.from == s.arc->to && a.to == s.arc->from));
            };
            QVERIFY(faint > 0 || std::all_of(s.removed.cbegin(), s.removed.cend(), samePair));
            sawFaint = true;
        }
        QHash<QPoint, QColor> expected;
        for (const adjlist::CellPos &c : s.emptied)
            expected.insert(QPoint(c.col, c.row), {});
        if (s.cell)
            expected.insert(QPoint(s.cell->col, s.cell->row), {});
        const QHash<QPoint, QColor> marks = gridMarks(l->StrGrid1);
        QCOMPARE(QSet<QPoint>(marks.keyBegin(), marks.keyEnd()), QSet<QPoint>(expected.keyBegin(), expected.keyEnd()));
        if (!p->forwardButton()->isEnabled())
            break;
        click(p->forwardButton());
    } while (true);
    QCOMPARE(sawFaint, number == 4);
}

void TestPlayer::errorStepShowsTheMessage_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("graph");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::newRow("lab 2") << 2 << "1: 2, 3; 2: x" << 1 << 1;
    QTest::newRow("lab 3") << 3 << "1: 2, 3; 3: 4, 1a" << 2 << 2;
    QTest::newRow("lab 4") << 4 << "1: 2, 3; 2: 1, 3; 3: 1, 2, 7z" << 3 << 2;
}

// The last step names the bad cell as the error box would, and marks it;
// no box opens until the student presses the button.
void TestPlayer::errorStepShowsTheMessage()
{
    QFETCH(int, number);
    QFETCH(QString, graph);
    QFETCH(int, col);
    QFETCH(int, row);
    PictureWindow *w = openPictureOn(number, graph);
    StepPlayer *p = w->player();
    QTest::keyClick(w, Qt::Key_End);
    toEnd(p);
    QVERIFY(session->ui.boxes.isEmpty());
    QCOMPARE(p->step().cell, (std::optional<adjlist::CellPos>{adjlist::CellPos{col, row}}));
    QVERIFY(listLab(number)->StrGrid1->cellMark(col, row).isValid());
    click(listLab(number)->btnRez);
    QCOMPARE(session->ui.errors().size(), 1);
    QVERIFY2(p->narrationLine()->text().contains(session->ui.errors().constFirst()),
             qPrintable(p->narrationLine()->text() + QStringLiteral(" / ") + session->ui.errors().constFirst()));
}

void TestPlayer::gridChangeStartsOver()
{
    PictureWindow *w = openPictureOn(2, QStringLiteral("1: 2, 3; 2: 4, 5; 3: 6"));
    StepPlayer *p = w->player();
    for (int k = 0; k < 4; ++k)
        click(p->forwardButton());
    const PlayerStep oldLast = p->stepAt(p->stepCount() - 1);
    typeIntoCell(traversal::fLab02->StrGrid1, 3, 0, QStringLiteral("7"));
    QTRY_COMPARE(p->position(), 0);
    QVERIFY(p->stepAt(p->stepCount() - 1) != oldLast);
    QVERIFY(p->narrationLine()->text().startsWith(QStringLiteral("Graful s-a schimbat: pornim de la inceput.")));
    toEnd(p);
    QCOMPARE(p->orderLine()->text(), QStringLiteral("Ordinea: 1 2 4 5 3 6 7"));
    // The same grid drawn again (the result shown) keeps the step.
    click(p->backButton());
    const int at = p->position();
    click(traversal::fLab02->btnRez);
    QCOMPARE(p->position(), at);
}

void TestPlayer::keyboardControls()
{
    PictureWindow *w = openPictureOn(3, QStringLiteral("1: 2, 3; 2: 4; 3: 5"));
    StepPlayer *p = w->player();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int last = int(p->stepCount()) - 1;
    QTest::keyClick(w, Qt::Key_Right);
    QTest::keyClick(w, Qt::Key_Right);
    QCOMPARE(p->position(), 2);
    QTest::keyClick(w, Qt::Key_Left);
    QCOMPARE(p->position(), 1);
    QTest::keyClick(w, Qt::Key_End);
    QCOMPARE(p->position(), last);
    QTest::keyClick(w, Qt::Key_Home);
    QCOMPARE(p->position(), 0);
    QTest::keyClick(w, Qt::Key_Space);
    QVERIFY(p->isPlaying());
    QCOMPARE(p->playButton()->text(), QStringLiteral("Pauza"));
    QTest::keyClick(w, Qt::Key_Space);
    QVERIFY(!p->isPlaying());
    QCOMPARE(p->playButton()->text(), QStringLiteral("Porneste"));
    // From a focused button too.
    p->forwardButton()->setFocus();
    QTest::keyClick(p->forwardButton(), Qt::Key_Right);
    QCOMPARE(p->position(), 1);
}

void TestPlayer::accessibleNames()
{
    PictureWindow *w = openPictureOn(2, QStringLiteral("1: 2, 3"));
    StepPlayer *p = w->player();
    const QList<QPair<QWidget *, QString>> named = {
        {p->startButton(), QStringLiteral("Inceput")},       {p->backButton(), QStringLiteral("Pas inapoi")},
        {p->forwardButton(), QStringLiteral("Pas inainte")}, {p->endButton(), QStringLiteral("Sfirsit")},
        {p->playButton(), QStringLiteral("Porneste")},       {p->speedSlider(), QStringLiteral("Viteza")},
    };
    for (const auto &[widget, name] : named) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), name);
    }
    // The narration is read out as it changes, with the pseudocode line
    // that the step executes (the first step visits vertex 1); its
    // description is the sentence as shown.
    click(p->forwardButton());
    QAccessibleInterface *narration = QAccessible::queryAccessibleInterface(p->narrationLine());
    const QString spoken =
        p->narrationLine()->text() + QStringLiteral(" Pseudocod: 2. viziteaza w: scrie-l la sfirsitul ordinii");
    QCOMPARE(narration->text(QAccessible::Name), spoken);
    QCOMPARE(narration->text(QAccessible::Description), p->narrationLine()->text());
    QVERIFY(!p->narrationLine()->text().isEmpty());
}

void TestPlayer::playingAdvancesToTheEnd()
{
    PictureWindow *w = openPictureOn(4, QStringLiteral("1: 2, 3; 2: 1, 3; 3: 1, 2"));
    StepPlayer *p = w->player();
    p->speedSlider()->setValue(p->speedSlider()->minimum());
    click(p->playButton());
    QVERIFY(p->isPlaying());
    QTRY_COMPARE(p->position(), p->stepCount() - 1);
    QTRY_VERIFY(!p->isPlaying());
    QCOMPARE(p->playButton()->text(), QStringLiteral("Porneste"));
}

void TestPlayer::screenshots()
{
    const QString dir = qEnvironmentVariable("TERVALO_SCREENSHOTS");
    if (dir.isEmpty())
        QSKIP("TERVALO_SCREENSHOTS not set");
    QDir().mkpath(dir);
    const struct {
        int number;
        const char *graph;
        int steps;
    } shots[] = {
        {2, "1: 2, 3, 4; 2: 5, 6; 3: 7; 4: 8, 9; 6: 10", 9},
        {3, "1: 2, 3, 4; 2: 5, 6; 3: 7; 4: 8, 9; 6: 10", 9},
        {4, "1: 2, 3, 4; 2: 1, 3, 5; 3: 1, 2, 6; 4: 1, 6; 5: 2, 6; 6: 3, 4, 5", 50},
    };
    for (const auto &shot : shots) {
        PictureWindow *w = openPictureOn(shot.number, QString::fromLatin1(shot.graph));
        w->resize(640, 620);
        for (int k = 0; k < shot.steps; ++k)
            click(w->player()->forwardButton());
        QCoreApplication::processEvents();
        QVERIFY(w->grab().save(dir + QStringLiteral("/player-lab%1.png").arg(shot.number)));
        QVERIFY(listLab(shot.number)->grab().save(dir + QStringLiteral("/player-lab%1-grid.png").arg(shot.number)));
        w->close();
    }
}

QTEST_MAIN(TestPlayer)
#include "tst_player.moc"
