// Start-up, the main window's launch buttons, closing a lab window, and the
// digit key filter that every input grid applies.
#include "platform/application.h"
#include "representations/ULab_01.h"
#include "shell/UTervalo.h"
#include "spanning/ULab_04.h"
#include "support/TestSupport.h"
#include "traversal/ULab02_rez.h"
#include "traversal/ULab_02.h"
#include "traversal/ULab_03.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTest>
#include <memory>

using namespace shell;
using namespace adjlist;
using namespace traversal;
using namespace representations;
using namespace spanning;

class TestShell : public QObject {
    Q_OBJECT
private slots:
    void init() { session = std::make_unique<TervaloSession>(); }
    void cleanup() { session.reset(); }

    void startUpCreatesEveryWindowOnce();
    void mainWindowLayout();
    void launchButtonsBringWindowToFront();
    void closingLabWindowMinimisesAndKeepsGrid();
    void digitKeys();
    void keyFilter_data();
    void keyFilter();
    void keyFilterInsideEditor();
    void screenshots();

private:
    std::unique_ptr<TervaloSession> session;
};

static QList<QWidget *> stackingFrontToBack()
{
    QList<QWidget *> forms;
    const auto windows = fMain->ClientArea->subWindowList(QMdiArea::StackingOrder);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        forms << (*it)->widget();
    return forms;
}

void TestShell::startUpCreatesEveryWindowOnce()
{
    QVERIFY(fMain && fLab01 && fLab02 && fLab03 && fLab02rez && fLab04);
    QCOMPARE(platform::Application::instance().title(), QStringLiteral("Tervalo"));
    QCOMPARE(fMain->ClientArea->subWindowList().size(), 4);
    const QList<QWidget *> expected{fLab01, fLab04, fLab03, fLab02};
    QCOMPARE(stackingFrontToBack(), expected);
    QCOMPARE(fMain->ClientArea->activeSubWindow()->widget(), fLab01);
    for (QWidget *lab : expected) {
        QVERIFY2(lab->parentWidget()->isMaximized(), qPrintable(lab->windowTitle()));
        // The frame shows its lab's title when it is restored or minimised.
        QCOMPARE(lab->parentWidget()->windowTitle(), lab->windowTitle());
    }
    QVERIFY(!fLab02rez->isVisible());
    QVERIFY(fLab02rez->isWindow());
    QCOMPARE(fLab01->windowTitle(), QStringLiteral("Lucrarea Nr.1"));
    QCOMPARE(fLab04->windowTitle(), QStringLiteral("Lucrarea Nr.4"));
}

void TestShell::mainWindowLayout()
{
    QCOMPARE(fMain->windowTitle(), QStringLiteral(" Tervalo"));
    QCOMPARE(fMain->size(), QSize(527, 401));
    QCOMPARE(fMain->minimumSize(), fMain->maximumSize());
    QVERIFY(!(fMain->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(fMain->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(fMain->Panel5->text(), QStringLiteral("Ostrana - Lucrari de laborator  "));
    QCOMPARE(fMain->ClientArea->geometry(), QRect(0, 74, 527, 309));
    const struct {
        QToolButton *button;
        const char *caption;
        int x;
    } buttons[] = {{fMain->sbLab01, "Lucrare Nr.1", 41},
                   {fMain->sbLab02, "Lucrare Nr.2", 123},
                   {fMain->sbLab03, "Lucrare Nr.3", 205},
                   {fMain->spLab04, "Lucrare Nr.4", 287}};
    for (const auto &b : buttons) {
        QCOMPARE(b.button->text(), QString::fromLatin1(b.caption));
        QCOMPARE(b.button->geometry(), QRect(b.x, 38, 82, 21));
        QCOMPARE(b.button->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(fMain->Panel1->geometry(), QRect(0, 64, 527, 10));
    QCOMPARE(fMain->StatusBar1->geometry(), QRect(0, 383, 527, 18));
    QVERIFY(!QApplication::windowIcon().isNull());
    // the maximised lab window fills the whole client area
    QCOMPARE(fLab01->parentWidget()->size(), QSize(527, 309));
    QCOMPARE(fLab01->size(), QSize(527, 309));
}

void TestShell::launchButtonsBringWindowToFront()
{
    fLab03->btnData->click();
    fLab03->StrGrid1->setCell(5, 40, QStringLiteral("77"));
    const struct {
        QToolButton *button;
        QWidget *form;
    } cases[] = {{fMain->sbLab03, fLab03},
                 {fMain->sbLab03, fLab03},
                 {fMain->sbLab02, fLab02},
                 {fMain->spLab04, fLab04},
                 {fMain->sbLab01, fLab01}};
    for (const auto &c : cases) {
        click(c.button);
        QCOMPARE(stackingFrontToBack().first(), c.form);
        QCOMPARE(fMain->ClientArea->activeSubWindow()->widget(), c.form);
    }
    QCOMPARE(fLab03->StrGrid1->cell(5, 40), QStringLiteral("77"));
    QCOMPARE(fLab03->StrGrid1->cell(1, 0), QStringLiteral("2"));
    QVERIFY(!fLab03->Panel3->isVisibleTo(fLab03));
    QVERIFY(session->ui.boxes.isEmpty());
}

void TestShell::closingLabWindowMinimisesAndKeepsGrid()
{
    click(fMain->sbLab02);
    fLab02->btnData->click();
    fLab02->StrGrid1->setCell(3, 29, QStringLiteral("31"));
    QMdiSubWindow *frame = fMain->ClientArea->activeSubWindow();
    QCOMPARE(frame->widget(), fLab02);
    frame->close();
    QVERIFY(frame->isMinimized());
    QCOMPARE(frame->windowTitle(), QStringLiteral("Lucrarea Nr.2"));
    QVERIFY(fLab02); // not destroyed
    QCOMPARE(fLab02->StrGrid1->cell(3, 29), QStringLiteral("31"));
    click(fMain->sbLab02); // the launch button shows it again
    QVERIFY(frame->isMaximized());
    QCOMPARE(fMain->ClientArea->activeSubWindow(), frame);
    QCOMPARE(fLab02->StrGrid1->cell(3, 29), QStringLiteral("31"));
}

void TestShell::digitKeys()
{
    for (char16_t c = u'0'; c <= u'9'; ++c)
        QVERIFY(fMain->DigitKeys.contains(QChar(c)));
    for (char16_t c : {u'/', u':', u' ', u'a', u'-', char16_t(0), char16_t(0x00B2), char16_t(0x0663), char16_t(0x130)})
        QVERIFY(!fMain->DigitKeys.contains(QChar(c)));
    platform::DigitSet empty;
    QVERIFY(!empty.contains(QChar(u'5')));
    empty.insert(QChar(u'x')); // ignored
    QCOMPARE(empty, platform::DigitSet());
}

void TestShell::keyFilter_data()
{
    QTest::addColumn<QWidget *>("window");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("cell");
    const struct {
        const char *name;
        const char *keys;
        const char *cell;
    } rows[] = {
        {"digits", "12", "12"},  {"minus", "-", ""},         {"minus between", "1-2", "12"}, {"space", "1 2", "12"},
        {"letters", "ab3", "3"}, {"punctuation", ".,;", ""}, {"backspace", "123\b", "12"},
    };
    // Run every row against each lab grid.
    for (const char *lab : {"lab2", "lab3", "lab4"}) {
        for (const auto &r : rows)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(lab, r.name)))
                << static_cast<QWidget *>(nullptr) << QString::fromLatin1(r.keys) << QString::fromLatin1(r.cell);
    }
}

static TAdjListLab *labByRowName(const QString &name)
{
    if (name.startsWith(QStringLiteral("lab2")))
        return fLab02;
    if (name.startsWith(QStringLiteral("lab3")))
        return fLab03;
    return fLab04;
}

void TestShell::keyFilter()
{
    QFETCH(QString, keys);
    QFETCH(QString, cell);
    TAdjListLab *lab = labByRowName(QString::fromLatin1(QTest::currentDataTag()));
    platform::bringToFront(lab);
    QVERIFY(QTest::qWaitForWindowActive(fMain));
    lab->btnData->click();
    lab->StrGrid1->setCurrentIndex(lab->StrGrid1->gridModel()->index(50, 4));
    QTRY_VERIFY(lab->StrGrid1->hasFocus());
    typeKeys(keys);
    QCOMPARE(lab->StrGrid1->cell(4, 50), cell);
}

void TestShell::keyFilterInsideEditor()
{
    platform::bringToFront(fLab02);
    QVERIFY(QTest::qWaitForWindowActive(fMain));
    fLab02->btnData->click();
    platform::TStringGrid *grid = fLab02->StrGrid1;
    grid->setCurrentIndex(grid->gridModel()->index(0, 1)); // holds "2"
    QTRY_VERIFY(grid->hasFocus());
    QTest::keyClick(grid, Qt::Key_F2); // edit the cell in place
    QWidget *editor = QApplication::focusWidget();
    QVERIFY(editor && editor != grid);
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClick(editor, Qt::Key_Minus);
    QTest::keyClick(editor, Qt::Key_Space);
    QTest::keyClicks(editor, QStringLiteral("x"));
    QTest::keyClick(editor, Qt::Key_Agrave, Qt::NoModifier); // a letter with a diacritic
    QTest::keyClick(editor, Qt::Key_Enter);
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(grid->cell(1, 0), QStringLiteral("2"));
    QTest::keyClick(editor, Qt::Key_5);
    QCOMPARE(grid->cell(1, 0), QStringLiteral("25")); // in the cell while typing
    QTest::keyClick(editor, Qt::Key_Left);            // keys typing no character work
    QTest::keyClick(editor, Qt::Key_7);
    QCOMPARE(grid->cell(1, 0), QStringLiteral("275"));
    QTest::keyClick(editor, Qt::Key_Backspace);
    QCOMPARE(grid->cell(1, 0), QStringLiteral("25"));
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QCOMPARE(grid->cell(1, 0), QStringLiteral("2"));
}

// Writes pictures of every window when TERVALO_SCREENSHOTS names a folder.
void TestShell::screenshots()
{
    SKIP_UNLESS_SCREENSHOTS();
    saveScreenshot(fMain, QStringLiteral("main"));
    for (TAdjListLab *lab :
         {static_cast<TAdjListLab *>(fLab02), static_cast<TAdjListLab *>(fLab03), static_cast<TAdjListLab *>(fLab04)}) {
        platform::bringToFront(lab);
        saveScreenshot(fMain, lab->objectName() + QStringLiteral("-title"));
        lab->btnData->click();
        saveScreenshot(fMain, lab->objectName() + QStringLiteral("-data"));
    }
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
