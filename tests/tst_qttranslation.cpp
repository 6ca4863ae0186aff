// Qt's own texts in Romanian: the save and print dialogs opened the way the
// student opens them, the context menus of the edits and scroll bars, and the
// translation file itself.
#include "adjlist/AdjListLab.h"
#include "picture/GraphView.h"
#include "picture/PictureWindow.h"
#include "platform/Application.h"
#include "platform/StringGrid.h"
#include "platform/Translations.h"
#include "report/ReportDialog.h"
#include "representations/ULab_01.h"
#include "shell/UTervalo.h"
#include "support/TestSupport.h"
#include "traversal/ULab_02.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>
#include <memory>

using namespace shell;
using traversal::fLab02;

// Opens Qt's own dialogs and menus inside the running program, collects the texts they show and
// fails on any that still reads as English. shownTexts, menuTexts and contextMenuOf do the
// collecting; verifyRomanian passes each text to englishIn, which compares it with a list of Qt's
// English texts and with the words in them. Dialogs block the click that opens them, so their
// reader is registered with whenModal beforehand and has to close the dialog itself. The last
// tests leave the windows aside and check that one translator is installed and that the
// translation source is complete.
class TestQtTranslation : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void saveDialogReadsRomanian();
    void printDialogReadsRomanian();
    void contextMenusReadRomanian_data();
    void contextMenusReadRomanian();
    void standardButtonsReadRomanian();
    void translationInstalledOnce();
    void translationFileFinishedAndPlain();

private:
    // Owns the running program for one test; released in cleanup(), after the modal UI has been
    // cleared.
    std::unique_ptr<TervaloSession> session;
};

namespace {

// Qt's English texts in the windows and menus that the program can show.
const QStringList kEnglishDefaults = {"Look in:",
                                      "File name:",
                                      "Files of type:",
                                      "Cancel",
                                      "Save",
                                      "Open",
                                      "Save As",
                                      "Back",
                                      "Forward",
                                      "Parent Directory",
                                      "Create New Folder",
                                      "New Folder",
                                      "Detail View",
                                      "List View",
                                      "Name",
                                      "Size",
                                      "Type",
                                      "Date Modified",
                                      "Computer",
                                      "Folder",
                                      "Directory:",
                                      "Show hidden files",
                                      "Rename",
                                      "Delete",
                                      "Remove",
                                      "Recent Places",
                                      "Sidebar",
                                      "Print",
                                      "Printer",
                                      "Properties",
                                      "Options >>",
                                      "Options <<",
                                      "Location:",
                                      "Type:",
                                      "Output file:",
                                      "Pages",
                                      "Copies",
                                      "Copies:",
                                      "Collate",
                                      "Reverse",
                                      "Print range",
                                      "Print all",
                                      "Pages from",
                                      "to",
                                      "Current Page",
                                      "Selection",
                                      "Color Mode",
                                      "Color",
                                      "Grayscale",
                                      "Double Sided Printing",
                                      "Off",
                                      "Long side binding",
                                      "Short side binding",
                                      "Page Set:",
                                      "All Pages",
                                      "Odd Pages",
                                      "Even Pages",
                                      "Print to File (PDF)",
                                      "Local file",
                                      "Write PDF file",
                                      "Preview",
                                      "Printer Properties",
                                      "Job Options",
                                      "Page",
                                      "Advanced",
                                      "Paper",
                                      "Page size:",
                                      "Width:",
                                      "Height:",
                                      "Paper source:",
                                      "Orientation",
                                      "Portrait",
                                      "Landscape",
                                      "Margins",
                                      "Page Layout",
                                      "Page order:",
                                      "Pages per sheet:",
                                      "Custom",
                                      "Undo",
                                      "Redo",
                                      "Cut",
                                      "Copy",
                                      "Paste",
                                      "Select All",
                                      "Insert Unicode control character",
                                      "Scroll here",
                                      "Left edge",
                                      "Right edge",
                                      "Top",
                                      "Bottom",
                                      "Page up",
                                      "Page down",
                                      "Scroll up",
                                      "Scroll down",
                                      "Scroll left",
                                      "Scroll right",
                                      "Help",
                                      "Close",
                                      "Apply",
                                      "Reset",
                                      "Yes",
                                      "No",
                                      "Abort",
                                      "Retry",
                                      "Ignore",
                                      "Discard",
                                      "Restore Defaults",
                                      "Show Details...",
                                      "Step up",
                                      "Step down",
                                      "Menu",
                                      "Move",
                                      "Minimize",
                                      "Maximize",
                                      "Restore",
                                      "Stay on Top"};

// Words of those texts that Romanian writes the same way, or that name
// something in every language.
const QSet<QString> kSharedWords = {"in", "ok", "pdf", "unicode", "set", "local"};

QString withoutMnemonic(QString text)
{
    // Matches an ampersand that no other one follows: "&Open" becomes "Open", and in "A && B" one
    // of the pair is removed, which leaves the "&" that the user sees.
    static const QRegularExpression mnemonic(QStringLiteral("&(?!&)"));
    // A menu text may carry its shortcut after a tab; only the part before it is kept, so
    // "&Copy\tCtrl+C" gives "Copy".
    return text.section(u'\t', 0, 0).remove(mnemonic).trimmed();
}

QSet<QString> englishWords()
{
    // Digits, punctuation and letters outside A to Z all end a word.
    static const QRegularExpression nonLetters(QStringLiteral("[^A-Za-z]+"));
    QSet<QString> words;
    // Breaks the texts into lower-case words and leaves out single letters and the shared words:
    // "Print to File (PDF)" gives print, to and file. A new entry in the list above therefore
    // forbids its words everywhere, not just the whole phrase.
    for (const QString &text : kEnglishDefaults)
        for (const QString &word : text.toLower().split(nonLetters, Qt::SkipEmptyParts))
            if (word.size() > 1 && !kSharedWords.contains(word))
                words.insert(word);
    return words;
}

// Empty when the text reads as Romanian; else what in it is Qt's English.
QString englishIn(const QString &shown)
{
    // Built on the first call and kept, since the list does not change.
    static const QSet<QString> words = englishWords();
    static const QRegularExpression nonLetters(QStringLiteral("[^A-Za-z]+"));
    const QString text = withoutMnemonic(shown);
    // The whole text is compared first, so that the failure message can quote the full phrase and
    // not just one of its words.
    if (kEnglishDefaults.contains(text))
        return text;
    // Catches texts that are not in the list as a whole but are built from its words: "Yes to All"
    // is not listed, yet "yes" gives it away.
    for (const QString &word : text.toLower().split(nonLetters, Qt::SkipEmptyParts))
        if (words.contains(word))
            return word;
    return {};
}

// Every text that a dialog shows: its title, labels, buttons, group boxes,
// tabs, list headers, the choices of its lists and the tooltips. Not the
// file names and folders it lists, which are the student's.
QStringList shownTexts(QWidget *window)
{
    // The title belongs to the window itself, which findChildren does not return.
    QStringList texts{window->windowTitle()};
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        // Hidden widgets are passed over, so a folded part of a dialog has to be opened before the
        // texts are taken. The second test leaves out children that are windows of their own.
        if (!w->isVisible() || w->window() != window)
            continue;
        texts << w->toolTip();
        // One branch per widget, by its class. An edit gives its placeholder and not its content,
        // and the combo box named lookInCombo is left out because it lists folders.
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts << button->text();
        else if (auto *box = qobject_cast<QGroupBox *>(w))
            texts << box->title();
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            texts << edit->placeholderText();
        else if (auto *tabs = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i) << tabs->tabToolTip(i);
        else if (auto *header = qobject_cast<QHeaderView *>(w); header && header->model())
            for (int i = 0; i < header->count(); ++i)
                texts << header->model()->headerData(i, header->orientation()).toString();
        else if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->objectName() != u"lookInCombo")
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
    }
    // Widgets without a tooltip or a label give empty strings; once they are gone, an empty list
    // really means that nothing was found.
    texts.removeAll(QString());
    return texts;
}

void verifyRomanian(const QStringList &texts, const QString &where)
{
    // A loop over no texts would pass without checking anything. When a check fails here, only
    // this helper returns; the test that called it carries on.
    QVERIFY2(!texts.isEmpty(), qPrintable(where + QStringLiteral(": no text found")));
    for (const QString &text : texts) {
        const QString english = englishIn(text);
        // The multi-argument arg() fills all the markers in one pass, so a "%1" inside a text
        // shown by Qt is not replaced in its turn.
        QVERIFY2(english.isEmpty(), qPrintable(QStringLiteral("%1 shows \"%2\" (English \"%3\")\n--- all ---\n%4")
                                                   .arg(where, text, english, texts.join(u'\n'))));
    }
}

// The texts of a menu and of its submenus, shortcuts left out.
QStringList menuTexts(QMenu *menu)
{
    QStringList texts;
    const auto actions = menu->actions();
    for (QAction *action : actions) {
        // Separators have no text, and would look like untranslated entries to the caller's check
        // for empty texts.
        if (action->isSeparator())
            continue;
        // An entry with an empty text is kept in the list, so that the caller can fail on it.
        texts << withoutMnemonic(action->text());
        if (action->menu())
            texts << menuTexts(action->menu());
    }
    return texts;
}

// Right-clicks the widget as a mouse does and reads the menu that pops up,
// then closes it. Some widgets run their menu in a loop of its own, others
// pop it up and return: the menu is read from a timer in both cases.
QStringList contextMenuOf(QWidget *widget)
{
    // The state is held by shared pointers because a timer may still be pending when this function
    // returns; it then finds its data alive.
    auto texts = std::make_shared<QStringList>();
    auto read = std::make_shared<bool>(false);
    // 300 tries 10 ms apart are about three seconds, which is less than the five seconds waited
    // below.
    auto tries = std::make_shared<int>(300);
    // The function captures the pointer to itself, a cycle that would keep it alive for good;
    // setting it to nullptr on each way out breaks that cycle.
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [texts, read, tries, poll] {
        // Null until a menu has popped up, and after the cast also null for any popup that is not
        // a menu.
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            *texts = menuTexts(menu);
            *read = true;
            // For a menu that runs its own loop, closing it is what lets sendEvent() below return.
            menu->close();
            *poll = nullptr;
        } else if (--*tries > 0) {
            // The timer gets a copy of the function, so clearing *poll while one is running does
            // not destroy the code being run.
            QTimer::singleShot(10, *poll);
        } else {
            *poll = nullptr;
        }
    };
    // Set before the event is sent: a menu with a loop of its own keeps sendEvent() from
    // returning, and then nothing after it could read the menu.
    QTimer::singleShot(0, *poll);
    const QPoint pos = widget->rect().center();
    // Carries the position twice, in the widget's coordinates and on the screen, where the menu is
    // placed.
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
    // With a menu that ran its own loop the reading is already done and this returns at once;
    // otherwise the wait runs the event loop in which the timer fires. On a timeout the list is
    // empty, which the caller's minimum size rejects.
    if (!QTest::qWaitFor([read] { return *read; }, 5000))
        return {};
    return *texts;
}

} // namespace

void TestQtTranslation::init()
{
    session = std::make_unique<TervaloSession>();
    // The tests send keys and move the focus, which needs an active window; a failure here keeps
    // the test from starting.
    QVERIFY(QTest::qWaitForWindowActive(fMain));
}

void TestQtTranslation::cleanup()
{
    // The Application object is reached through instance() and is not part of the session, so what
    // a test set on it is cleared here, also after a failure.
    platform::Application::instance().setModalUi(nullptr);
    session.reset();
}

// "Salvare imagine..." in the picture window opens Qt's save dialog, real.
void TestQtTranslation::saveDialogReadsRomanian()
{
    picture::PictureWindow *window = openPictureOn(2);
    QVERIFY(window->saveButton()->isVisible());
    // With no modal UI set the program shows Qt's real dialog; the class name compared below
    // confirms it.
    platform::Application::instance().setModalUi(nullptr);
    QStringList texts;
    QString className;
    QString lookIn, fileName;
    // Registered before the click, because click() does not return while the dialog is open. The
    // texts are copied into locals here, since the dialog is closed by the time they are checked.
    whenModal([&](QWidget *modal) {
        className = modal->metaObject()->className();
        texts = shownTexts(modal);
        // Found by the object name that Qt gives the label. If there is none, the string stays
        // empty and the checks below fail.
        if (auto *label = modal->findChild<QLabel *>(QStringLiteral("lookInLabel")))
            lookIn = label->text();
        if (auto *label = modal->findChild<QLabel *>(QStringLiteral("fileNameLabel")))
            fileName = label->text();
        // Ends the dialog without saving; without it the click that opened it would go on waiting.
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    click(window->saveButton());
    // Also fails when no dialog appeared, because the name is then still empty.
    QCOMPARE(className, QStringLiteral("QFileDialog"));
    QVERIFY(!QApplication::activeModalWidget());
    // The labels a student reads first are there, and not in English.
    QVERIFY(!lookIn.isEmpty());
    QVERIFY(!fileName.isEmpty());
    // Proves that shownTexts really reached the dialog's labels, so that a pass below means
    // something.
    QVERIFY(texts.contains(lookIn));
    verifyRomanian(texts, QStringLiteral("the save dialog"));
}

// Ctrl+P, "Imprimare..." in the report's dialog, and Qt's print dialog with
// its options shown and its printer's properties opened.
void TestQtTranslation::printDialogReadsRomanian()
{
    platform::bringToFront(fLab02);
    // Loads the lab's example, so there is a graph to report on.
    click(fLab02->btnData);
    platform::Application::instance().setModalUi(nullptr);
    QStringList printTexts, optionTexts, propertyTexts;
    QString printClass;
    // Three dialogs open one on top of another: the report, the print dialog and the printer's
    // properties. Each reader registers the next one just before the click that opens it, so the
    // calls nest as the dialogs do.
    whenModal([&](QWidget *modal) {
        auto *report = qobject_cast<report::ReportDialog *>(modal);
        QVERIFY(report);
        report->nameEdit()->setText(QStringLiteral("Ana"));
        report->groupEdit()->setText(QStringLiteral("A-1"));
        whenModal([&](QWidget *print) {
            printClass = print->metaObject()->className();
            // Taken before the options are unfolded, to be compared with the longer list taken
            // afterwards.
            printTexts = shownTexts(print);
            // "Optiuni >>" shows the copies and the pages to print.
            const auto buttons = print->findChildren<QPushButton *>();
            // The button is known by the ">>" at its end, which the translated text keeps; once
            // open, it no longer has that ending.
            for (QPushButton *button : buttons)
                if (button->isVisible() && button->text().endsWith(QStringLiteral(">>")))
                    click(button);
            optionTexts = shownTexts(print);
            auto *properties = print->findChild<QPushButton *>(QStringLiteral("properties"));
            // If the button is missing or disabled, propertyTexts stays empty and the check at the
            // end of the test fails.
            if (properties && properties->isEnabled()) {
                whenModal([&](QWidget *dialog) {
                    propertyTexts = shownTexts(dialog);
                    QTest::keyClick(dialog, Qt::Key_Escape);
                });
                // Returns once the reader above has closed the properties; only then does Escape
                // go to the print dialog.
                click(properties);
            }
            QTest::keyClick(print, Qt::Key_Escape);
        });
        click(report->printButton());
    });
    // Starts the whole chain, and returns when the dialogs are closed.
    QTest::keyClick(fLab02, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(printClass, QStringLiteral("QPrintDialog"));
    QVERIFY(!QApplication::activeModalWidget());
    // More texts than before show that the options did unfold; otherwise they would go unchecked
    // without a sign.
    QVERIFY2(optionTexts.size() > printTexts.size(), qPrintable(optionTexts.join(u'\n')));
    verifyRomanian(optionTexts, QStringLiteral("the print dialog"));
    QVERIFY(!propertyTexts.isEmpty());
    verifyRomanian(propertyTexts, QStringLiteral("the printer's properties"));
}

void TestQtTranslation::contextMenusReadRomanian_data()
{
    QTest::addColumn<QString>("where");
    // The name of the row chooses the branch in the test and also appears in its failure messages.
    QTest::newRow("cell editor") << "cell editor";
    QTest::newRow("line edit") << "line edit";
    QTest::newRow("scroll bar") << "scroll bar";
}

// The right button's menu on a grid cell being edited, on an edit of a
// window, and on the picture's scroll bar.
void TestQtTranslation::contextMenusReadRomanian()
{
    QFETCH(QString, where);
    QWidget *target = nullptr;
    if (where == u"cell editor") {
        platform::bringToFront(fLab02);
        click(fLab02->btnData);
        platform::TStringGrid *grid = fLab02->StrGrid1;
        // The model's index takes the row first: this is row 0, column 1.
        const QModelIndex cell = grid->gridModel()->index(0, 1);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        // F2 opens the editor of the current cell, which the click before it has chosen.
        QTest::keyClick(grid, Qt::Key_F2);
        // The editor is made by the view and has no name to look up, so it is taken from the
        // focus; the next line makes sure that it is an edit inside this grid.
        target = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(target && grid->isAncestorOf(target));
    } else if (where == u"line edit") {
        platform::bringToFront(representations::fLab01);
        target = representations::fLab01->eVirf;
        representations::fLab01->eVirf->setText(QStringLiteral("4"));
    } else {
        // The picture of a long chain keeps its size and scrolls.
        QStringList lists;
        // Gives "1: 2; 2: 3; ... 59: 60", one chain of 60 vertices.
        for (int v = 1; v < 60; ++v)
            lists << QStringLiteral("%1: %2").arg(v).arg(v + 1);
        picture::PictureWindow *window = openPictureOn(2, lists.join(QStringLiteral("; ")));
        window->resize(900, 600);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The shape of the picture decides which bar is needed, so the vertical one is tried first
        // and then the horizontal one.
        QScrollBar *bar = window->view()->verticalScrollBar();
        if (!bar->isVisible())
            bar = window->view()->horizontalScrollBar();
        QVERIFY(bar->isVisible());
        target = bar;
    }
    target->setFocus();
    const QStringList texts = contextMenuOf(target);
    // The standard menus of an edit and of a scroll bar have more than five entries; the limit
    // also catches the empty list that contextMenuOf returns after a timeout.
    QVERIFY2(texts.size() >= 5, qPrintable(texts.join(u'\n')));
    // verifyRomanian lets an empty text pass, as it has no English word in it, so empty entries
    // are refused here.
    for (const QString &text : texts)
        QVERIFY2(!text.isEmpty(), qPrintable(texts.join(u'\n')));
    verifyRomanian(texts, QStringLiteral("the menu of the ") + where);
}

// Qt's standard buttons, as a message box or a button box of Qt's own shows
// them; OK reads the same in Romanian.
void TestQtTranslation::standardButtonsReadRomanian()
{
    // OK has to stay first, because texts.first() is compared with it below.
    const QList<QMessageBox::StandardButton> buttons = {
        QMessageBox::Ok,      QMessageBox::Open,    QMessageBox::Save,
        QMessageBox::Cancel,  QMessageBox::Close,   QMessageBox::Yes,
        QMessageBox::No,      QMessageBox::Abort,   QMessageBox::Retry,
        QMessageBox::Ignore,  QMessageBox::Help,    QMessageBox::Apply,
        QMessageBox::Reset,   QMessageBox::Discard, QMessageBox::YesToAll,
        QMessageBox::NoToAll, QMessageBox::SaveAll, QMessageBox::RestoreDefaults};
    // The box is never shown: addButton() gives back a button that already has its standard text.
    QMessageBox box;
    QStringList texts;
    for (QMessageBox::StandardButton b : buttons)
        texts << withoutMnemonic(box.addButton(b)->text());
    for (const QString &text : texts)
        QVERIFY2(!text.isEmpty(), qPrintable(texts.join(u'\n')));
    // "OK" is not among the English texts, so verifyRomanian would accept it; its exact form is
    // fixed here.
    QCOMPARE(texts.first(), QStringLiteral("OK"));
    verifyRomanian(texts, QStringLiteral("the standard buttons"));
}

// Start-up again in the same process keeps one translator.
void TestQtTranslation::translationInstalledOnce()
{
    // Called twice on purpose; both calls must report success, though the second finds the
    // translator already there.
    QVERIFY(platform::installTranslations(*qApp));
    QVERIFY(platform::installTranslations(*qApp));
    // The translator is counted as a child of the application, so a second one installed in the
    // same way would show up here.
    QCOMPARE(qApp->findChildren<QTranslator *>().size(), 1);
    // Native dialogs take their texts from the system and not from Qt's translator, so they must
    // stay switched off.
    QVERIFY(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
    // translate() gives back the source text when no translation is found, so this also proves
    // that the file was loaded.
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Cauta in:"));
}

// Every message of the .ts translated, in plain ASCII (Romanian without
// diacritics), with the source's placeholders and at most one mnemonic.
void TestQtTranslation::translationFileFinishedAndPlain()
{
    // The path comes from a macro that the build defines, so the .ts source itself is read, not
    // the compiled translation.
    QFile file(QStringLiteral(TERVALO_QT_RO_TS));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QXmlStreamReader xml(&file);
    // Matches a percent sign and one digit. The "%n" of plural messages is not matched and so not
    // compared.
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    auto placeholders = [](const QString &text) {
        QStringList found;
        for (const auto &m : placeholder.globalMatch(text))
            found << m.captured();
        // Sorted, so a translation may change the order of its placeholders but not lose, add or
        // repeat one: "%2 %1" equals "%1 %2", while "%1 %1" does not.
        found.sort();
        return found;
    };
    // The reader only moves forward, so the context and the source are remembered until the
    // translation that follows them is reached.
    QString context, source, language;
    bool numerus = false;
    int messages = 0;
    // Applied to each translated text, and to each plural form separately, against the last source
    // read. A failure inside returns from this lambda, not from the test.
    auto check = [&](const QString &text) {
        const QString where = context + QStringLiteral(" / ") + source + QStringLiteral(": ") + text;
        QVERIFY2(!text.trimmed().isEmpty(), qPrintable(where));
        for (QChar c : text)
            QVERIFY2(c.unicode() < 0x80, qPrintable(where));
        QVERIFY2(placeholders(text) == placeholders(source), qPrintable(where));
        static const QRegularExpression mnemonic(QStringLiteral("&(?!&)"));
        QVERIFY2(text.count(mnemonic) <= 1, qPrintable(where));
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"TS") {
            language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            // Says whether the translation that follows holds plain text or a set of plural forms;
            // set anew for each message.
            numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // A finished translation has no type attribute; marks such as "unfinished" or
            // "obsolete" are carried there, so any value at all is refused.
            QVERIFY2(type.isEmpty(),
                     qPrintable(context + QStringLiteral(" / ") + source + QStringLiteral(": ") + type));
            ++messages;
            if (!numerus) {
                // readElementText() also moves the reader to the closing tag, so the loop
                // continues behind the translation.
                check(xml.readElementText());
                continue;
            }
            // Romanian has three plural forms: one, few (2 to 19) and many.
            int forms = 0;
            // Visits the children of this translation and returns false at its closing tag, so
            // forms of the next message are not counted.
            while (xml.readNextStartElement()) {
                QCOMPARE(xml.name(), QStringView(u"numerusform"));
                check(xml.readElementText());
                ++forms;
            }
            QCOMPARE(forms, 3);
        }
    }
    // atEnd() is also true after a parse error, so a damaged file would end the loop early and
    // pass with what had been read until then.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(language, QStringLiteral("ro_RO"));
    // A nearly empty file would meet every check above; the minimum makes sure that there was
    // something to check.
    QVERIFY(messages > 300);
}

// Supplies main() with a QApplication, since the tests use widgets.
QTEST_MAIN(TestQtTranslation)
#include "tst_qttranslation.moc"
