// The program's languages: Romanian, in which its texts are written, and
// English on request (--lang en, or the language chosen in the menu). The
// captions of the main window and the lab windows in both; the texts that are
// English in Romanian too stay as they are in English; the system's locale
// never chooses the language; the English translation is finished and up to
// date with the sources.
#include "exercise/Exercise.h"
#include "picture/PictureWindow.h"
#include "picture/StepExportDialog.h"
#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/Forms.h"
#include "platform/StringGrid.h"
#include "platform/Translations.h"
#include "report/ReportDialog.h"
#include "representations/ULab_01.h"
#include "shell/ClassWork.h"
#include "shell/UTervalo.h"
#include "spanning/ULab_04.h"
#include "support/TestSupport.h"
#include "traversal/ULab02_rez.h"
#include "traversal/ULab_02.h"
#include "traversal/ULab_03.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <memory>

using platform::Language;

namespace {

// A caption of the main window or a lab window, in Romanian and in English.
struct Caption {
    const char *window; // the window's object name
    const char *child;  // a child's object name; null: the window's title
    // Both texts are compared character by character, including the spaces at their ends and the
    // "&" of a mnemonic. They are read as Latin-1, so plain ASCII is the simplest thing to put
    // here.
    const char *romanian;
    const char *english;
};

// The same text in both languages where the text is English already.
const Caption kCaptions[] = {
    {"fMain", "Panel5", "Ostrana - Lucrari de laborator  ", "Ostrana - Laboratory Exercises  "},
    {"fMain", "sbLab01", "Lucrare Nr.1", "Lab 1"},
    {"fMain", "sbLab02", "Lucrare Nr.2", "Lab 2"},
    {"fMain", "sbLab03", "Lucrare Nr.3", "Lab 3"},
    {"fMain", "spLab04", "Lucrare Nr.4", "Lab 4"},
    {"fMain", "Label6", "Echipa Tervalo", "Tervalo team"},
    {"fMain", "StatusPanel1", " Laborator, 2026", " Laboratory, 2026"},
    {"fMain", "StatusPanel2", " Autori: echipa Tervalo", " Authors: the Tervalo team"},
    {"fMain", "sbFisier", "&Fisier", "&File"},
    {"fMain", "mnuFisier", "Fisier", "File"},
    {"fMain", "actDeschidere", "&Deschidere...", "&Open..."},
    {"fMain", "actSalvare", "&Salvare", "&Save"},
    {"fMain", "actSalvareCa", "Salvare &ca...", "Save &As..."},
    {"fMain", "mnuLimba", "&Limba", "&Language"},
    {"fMain", "mnuTema", "&Tema", "&Theme"},
    {"fMain", "actTemaClasica", "&Clasica", "&Classic"},
    {"fMain", "actTemaIntunecata", "&Intunecata", "&Dark"},
    {"fMain", "actTemaContrast", "Contrast &ridicat", "&High contrast"},
    {"fMain", "mnuMarime", "&Marime", "Si&ze"},
    {"fLab01", nullptr, "Lucrarea Nr.1", "Lab 1"},
    {"fLab01", "GroupBox1", " Metoda de definire ", " Definition method "},
    {"fLab01", "rbMatInc", "Matricea de incidenta", "Incidence matrix"},
    {"fLab01", "rbMatAd", "Matricea de adiacenta", "Adjacency matrix"},
    {"fLab01", "rbListAd", "Lista de adiacenta", "Adjacency list"},
    {"fLab01", "GroupBox2", " Date initiale ", " Initial data "},
    {"fLab01", "Label1", "Numarul de virfuri:", "Vertex count:"},
    {"fLab01", "Label2", "Numarul de arcuri:", "Arc count:"},
    {"fLab01", "Label3", "Maximum virfuri - 10", "Max. vertices - 10"},
    {"fLab01", "Label4", "Maximum arcuri - 10", "Max. arcs - 10"},
    {"fLab01", "BitBtn1", "OK", "OK"},
    {"fLab01", "Label5", "Metoda de definire aleasa:", "Chosen definition method:"},
    {"fLab01", "lbMetoda", "Matricia de incidenta", "Incidence matrix"},
    {"fLab01", "btnMatInc", "Matricea de incidenta", "Incidence matrix"},
    {"fLab01", "Label10", "Reset", "Reset"},
    {"fLab01", "Label11", "Save", "Save"},
    {"fLab01", "Label8", "Tema:", "Topic:"},
    {"fLab01", "Label6", "Pastrarea grafurilor in", "Storing graphs in"},
    {"fLab02", nullptr, "Lucrarea Nr.2", "Lab 2"},
    {"fLab02", "Label3", "Lucrarea de laborator Nr.2", "Lab Exercise 2"},
    {"fLab02", "Label1", "Nota: Arborele se va introduce in forma", "Note: Enter the tree in the form"},
    {"fLab02", "Label2", "de lista de adiacenta.", "of an adjacency list."},
    {"fLab02", "btnData", "Introducere date", "Enter data"},
    {"fLab02", "btnRez", "Afisare rezultat  ", "Show result  "},
    {"fLab02", "btnClear", " Curatire forma  ", " Clear form  "},
    {"fLab02", "Label8", "Tema:", "Topic:"},
    {"fLab02", "Label6", "Algoritmul de cautare", "Searching a tree"},
    {"fLab02", "Label13", "in adancime", "depth first"},
    {"fLab03", nullptr, "Lucrarea Nr.3", "Lab 3"},
    {"fLab03", "Label13", "in largime", "breadth first"},
    {"fLab04", nullptr, "Lucrarea Nr.4", "Lab 4"},
    {"fLab04", "Label1", "Nota: Graful se va introduce in forma", "Note: Enter the graph in the form"},
    {"fLab04", "Label6", "Algoritmul determinarii", "Finding the spanning"},
    {"fLab04", "Label13", "grafului de acoperire", "tree of a graph"},
    {"fLab02rez", "sbClose", "Iesire", "Close"},
    {"fMain", "actLucrare1", "Lucrare Nr.&1", "Lab &1"},
    {"fMain", "actLucrare4", "Lucrare Nr.&4", "Lab &4"},
};

// Finds one of the six windows by its object name, or returns null. The array is filled anew on
// each call because the global pointers change with the session; a window that does not exist is
// passed over.
QWidget *windowNamed(const QString &name)
{
    QWidget *windows[] = {shell::fMain,      representations::fLab01, traversal::fLab02,
                          traversal::fLab03, spanning::fLab04,        traversal::fLab02rez};
    for (QWidget *w : windows)
        if (w && w->objectName() == name)
            return w;
    return nullptr;
}

// What the student reads on it: a label's or a button's text, a group's or
// a menu's title, an action's text.
std::optional<QString> captionOf(const Caption &caption)
{
    // findChild() sees just the controls that exist by now, so they are all asked for before the
    // search.
    askForEveryControl();
    QWidget *window = windowNamed(QString::fromLatin1(caption.window));
    // A missing window gives no value at all, which the caller can tell from a caption that is
    // empty.
    if (!window)
        return std::nullopt;
    if (!caption.child)
        return window->windowTitle();
    const QString name = QString::fromLatin1(caption.child);
    // Actions are looked up separately because QAction is not a QWidget and the search below would
    // miss it.
    if (auto *action = window->findChild<QAction *>(name))
        return action->text();
    // May be null; each qobject_cast below then gives null too, and the function ends without a
    // value.
    QWidget *child = window->findChild<QWidget *>(name);
    if (auto *label = qobject_cast<QLabel *>(child))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(child))
        return button->text();
    if (auto *group = qobject_cast<QGroupBox *>(child))
        return group->title();
    if (auto *menu = qobject_cast<QMenu *>(child))
        return menu->title();
    // Reached for a name that was not found and for a kind of widget not handled above. A table
    // entry for a new kind needs its own branch here.
    return std::nullopt;
}

// Collects markers such as %1, sorted, so that a translation may change their order but not lose
// or repeat one: "%1 din %2" and "%2 of %1" both give %1, %2.
QStringList placeholders(const QString &text)
{
    QStringList found;
    // Compiled once for all calls. The "+" keeps %10 as one marker, distinct from %1 followed by a
    // zero.
    static const QRegularExpression marker(QStringLiteral("%\\d+"));
    for (const QRegularExpressionMatch &m : marker.globalMatch(text))
        found << m.captured();
    found.sort();
    return found;
}

// Removes the leading white space from a copy and takes as many characters as were lost: "  ab"
// shrinks from 4 to 2, so the first 2 characters are returned. A text of white space alone is
// returned whole.
QString leading(const QString &text)
{
    return text.left(text.size() - QString(text).remove(QRegularExpression(QStringLiteral("^\\s+"))).size());
}

// The mirror image of leading(), counted from the right end.
QString trailing(const QString &text)
{
    return text.right(text.size() - QString(text).remove(QRegularExpression(QStringLiteral("\\s+$"))).size());
}

// A file that cannot be opened gives the same empty result as an empty one, so a caller that
// compares two files must check for emptiness itself.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Checks the texts at three levels. The window tests start a TervaloSession in the language under
// test, find controls by object name through windowNamed() and captionOf(), and read what they
// show. languageAtStart() runs a separate process, since the choice made at start-up depends on
// arguments, environment and saved settings. The last checks read the translation file itself and
// compare it with what a fresh update from the sources produces. Tests that need a session create
// it themselves, because the language has to be known at that moment; cleanup() ends it.
class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void captions_data();
    void captions();
    void englishTextsStayInEnglish();
    void moodleBankRomanianInEnglishWindows();
    void labelsClearOfTheirFields_data();
    void labelsClearOfTheirFields();
    void mnemonicsUnique_data();
    void mnemonicsUnique();
    void reportOfferedInTheLanguage_data();
    void reportOfferedInTheLanguage();
    void languageMenu();
    void languageAtStart_data();
    void languageAtStart();
    void translationFinished();
    void translationUpToDate();
    void screenshots();

private:
    std::unique_ptr<TervaloSession> session;
};

void TestLanguage::cleanup()
{
    // Qt Test runs this after a failed test too, so a session left by an early return does not
    // reach the next row. For tests that created none it does nothing.
    session.reset();
}

void TestLanguage::captions_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("romana") << Language::Romanian;
    QTest::newRow("english") << Language::English;
}

// Every caption of the table as the windows show it, in either language.
void TestLanguage::captions()
{
    QFETCH(Language, language);
    // The language is handed over at construction, so the windows are built with it from the
    // start.
    session = std::make_unique<TervaloSession>(language);
    QCOMPARE(platform::installedLanguage(), language);
    // Qt's own texts follow: in English they are Qt's, in Romanian ours.
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"),
             language == Language::English ? QStringLiteral("Look in:") : QStringLiteral("Cauta in:"));
    // The rows run one after another in one process: a translator left over from the previous
    // session would make this 2.
    QCOMPARE(qApp->findChildren<QTranslator *>().size(), 1);
    for (const Caption &caption : kCaptions) {
        // No value means that the control was not found, which is reported apart from a wrong
        // text.
        const std::optional<QString> shown = captionOf(caption);
        // The table's null child stands for the window itself, so the message names it "title".
        const QString where = QStringLiteral("%1/%2").arg(QLatin1String(caption.window),
                                                          QLatin1String(caption.child ? caption.child : "title"));
        QVERIFY2(shown, qPrintable(where + QStringLiteral(" not found")));
        const QString expected =
            QString::fromLatin1(language == Language::English ? caption.english : caption.romanian);
        QVERIFY2(*shown == expected,
                 qPrintable(QStringLiteral("%1: \"%2\", expected \"%3\"").arg(where, *shown, expected)));
    }
}

void TestLanguage::labelsClearOfTheirFields_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("ro") << Language::Romanian;
    QTest::newRow("en") << Language::English;
}

// Where a label's text ends as the font draws it: it keeps a gap to every
// field, button and box beside it and stays inside its panel, in either
// language. The credits' labels shadow each other on purpose: only fields
// count.
void TestLanguage::labelsClearOfTheirFields()
{
    QFETCH(Language, language);
    session = std::make_unique<TervaloSession>(language);
    // Faults are gathered and reported together at the end, so that one run shows all the labels
    // to be moved.
    QStringList faults;
    for (const char *name : {"fMain", "fLab01", "fLab02", "fLab03", "fLab04", "fLab02rez"}) {
        QWidget *window = windowNamed(QString::fromLatin1(name));
        QVERIFY(window);
        for (QLabel *label : window->findChildren<QLabel *>()) {
            // A wrapped label is left out because its text is measured below as one line.
            // isVisibleTo() asks whether the label would show if the window did, so windows that
            // are not open are checked too.
            if (label->text().isEmpty() || label->wordWrap() || !label->isVisibleTo(window) ||
                (window == shell::fMain && shell::fMain->ClientArea->isAncestorOf(label))) // the labs on their own
                continue;
            // The width comes from the font, not from the label's own box, which may be wider or
            // narrower than its text. The position is in the parent's coordinates, as is the
            // geometry of the fields compared with it.
            const QRect text(
                label->pos() + label->contentsRect().topLeft(),
                QSize(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().height()));
            QWidget *parent = label->parentWidget();
            const QString where =
                QStringLiteral("%1/%2 \"%3\"").arg(QLatin1String(name), label->objectName(), label->text());
            // contentsRect() of the parent is in the same coordinates, so text that runs past any
            // edge of the panel is caught.
            if (!parent->contentsRect().contains(text))
                faults << where + QStringLiteral(" leaves its panel");
            // Direct children alone, because a deeper widget's geometry is relative to another
            // parent and could not be compared with this rectangle.
            for (QWidget *field : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (field == label || qobject_cast<QLabel *>(field) || !field->isVisibleTo(window))
                    continue;
                // Widening by 2 on each side asks for a gap of two pixels: text from x = 10 with a
                // width of 50 ends at 59, so a field at 61 counts as touching and one at 62 does
                // not.
                if (text.adjusted(-2, 0, 2, 0).intersects(field->geometry()) &&
                    !field->geometry().contains(text)) // a label on a panel of its own
                    faults << where + QStringLiteral(" touches ") + field->objectName();
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestLanguage::mnemonicsUnique_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("ro") << Language::Romanian;
    QTest::newRow("en") << Language::English;
}

// The Alt letters that a dialog, a window or the "Fisier" menu offers, each
// to one control only, in either language.
void TestLanguage::mnemonicsUnique()
{
    QFETCH(Language, language);
    session = std::make_unique<TervaloSession>(language);
    // Groups the texts by their Alt key and returns a line for each key that more than one of them
    // uses. The pairs are a control's name, for the message, and its text.
    const auto clashes = [](const QString &where, const QList<QPair<QString, QString>> &texts) {
        QHash<QKeySequence, QStringList> by;
        for (const auto &[name, text] : texts) {
            // "Si&ze" gives Alt+Z; a text without a mnemonic gives an empty sequence and is left
            // out, or all such texts would clash with each other.
            const QKeySequence key = QKeySequence::mnemonic(text);
            if (!key.isEmpty())
                by[key] << QStringLiteral("%1 \"%2\"").arg(name, text);
        }
        QStringList found;
        for (auto it = by.cbegin(); it != by.cend(); ++it)
            if (it.value().size() > 1)
                found << where + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
        return found;
    };
    // Gathers the texts that can carry a mnemonic below one window. Visibility is not asked, so a
    // hidden button takes up its letter too.
    const auto controls = [](QWidget *root) {
        QList<QPair<QString, QString>> texts;
        for (QAbstractButton *b : root->findChildren<QAbstractButton *>())
            texts << qMakePair(b->objectName(), b->text());
        // A label passes its Alt key on to its buddy; without one, an "&" in its text reaches no
        // control.
        for (QLabel *l : root->findChildren<QLabel *>())
            if (l->buddy())
                texts << qMakePair(l->objectName(), l->text());
        for (QGroupBox *g : root->findChildren<QGroupBox *>())
            texts << qMakePair(g->objectName(), g->title());
        // Tabs are not widgets of their own, so their texts are read from the bar by index.
        for (QTabBar *bar : root->findChildren<QTabBar *>())
            for (int i = 0; i < bar->count(); ++i)
                texts << qMakePair(bar->objectName(), bar->tabText(i));
        return texts;
    };
    QStringList faults;
    QList<QPair<QString, QString>> menu;
    // The top level of the menu alone: a submenu counts by its title, and the entries inside it
    // are not compared with these.
    for (QAction *action : shell::fMain->fileMenu()->actions())
        menu << qMakePair(action->objectName(), action->text());
    faults << clashes(QStringLiteral("Fisier"), menu);
    // The dialogs are built after the session, when the language is installed, and are read
    // without being shown.
    shell::RandomGraphDialog random(2);
    shell::SheetsDialog sheets(2);
    report::ReportDialog report(report::Student{});
    picture::StepExportDialog steps(picture::StepExportChoice{});
    for (QDialog *dialog : QList<QDialog *>{&random, &sheets, &report, &steps})
        faults << clashes(dialog->objectName(), controls(dialog));
    picture::PictureWindow *picture = openPictureOn(2);
    // Tried at a wide and a narrow size, in case the window arranges or labels its controls
    // differently.
    for (const int width : {1000, 489}) {
        picture->resize(width, 720);
        // The resize leaves layout requests waiting in the event queue, and no event loop runs
        // here before the texts are read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        faults << clashes(picture->objectName(), controls(picture));
    }
    for (QWidget *lab : QList<QWidget *>{representations::fLab01, traversal::fLab02, traversal::fLab02rez})
        faults << clashes(lab->objectName(), controls(lab));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestLanguage::reportOfferedInTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("offered");
    QTest::newRow("ro") << Language::Romanian << "Raport.pdf";
    QTest::newRow("en") << Language::English << "Report.pdf";
}

// The report's PDF is first offered under a name in the run's language.
void TestLanguage::reportOfferedInTheLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, offered);
    session = std::make_unique<TervaloSession>(language);
    // One instance serves the whole process, so a file name kept from the previous row could be
    // offered again in the wrong language.
    report::Reporter &reporter = report::Reporter::instance();
    reporter.saveDialog.fileName.clear(); // as a fresh run
    QCOMPARE(report::Reporter::offeredFileName(), offered);
    // Set before run() is called, because the dialog is modal: the handler acts while run() is
    // still waiting for it.
    session->ui.onModal = [](QDialog *dialog) {
        if (auto *d = qobject_cast<report::ReportDialog *>(dialog)) {
            d->nameEdit()->setText(QStringLiteral("Ana"));
            click(d->pdfButton());
        }
    };
    // An empty answer cancels the save dialog, so no PDF is written; the name it was offered is
    // recorded all the same.
    session->ui.saveAnswers << std::nullopt;
    platform::bringToFront(traversal::fLab02);
    reporter.run(exercise::Exercise::of(traversal::fLab02), shell::fMain);
    QCOMPARE(session->ui.offeredNames, QStringList{offered});
}

// The texts that are English in Romanian too read the same in English: the
// conversion error, lab 1's save filter, the file errors.
void TestLanguage::englishTextsStayInEnglish()
{
    session = std::make_unique<TervaloSession>(Language::English);
    auto *lab2 = listLab(2);
    click(lab2->btnData);
    // Set directly in the grid, because the digit filter would discard the letter if it were
    // typed.
    lab2->StrGrid1->setCell(1, 0, QStringLiteral("x"));
    click(lab2->btnRez);
    // Compared as a whole list, so a second error beside this one would fail the test.
    QCOMPARE(session->ui.errors(), QStringList{QStringLiteral("'x' is not a valid integer value.")});

    // The trivial tree's message is translated, beside it.
    session->ui.clear();
    // Takes the "x" away, so the next run gets as far as finding the tree empty and does not stop
    // at the conversion again.
    click(lab2->btnClear);
    click(lab2->btnRez);
    QCOMPARE(session->ui.messages(), QStringList{QStringLiteral("ERROR: The tree is trivial (empty)!")});

    QCOMPARE(representations::fLab01->SaveDlg.filter, QStringLiteral("Text file (*.txt)|*.txt"));
    // The exceptions are built by hand to read their texts; no file is touched.
    QCOMPARE(platform::EFCreateError(QStringLiteral("a.txt")).message(), QStringLiteral("Cannot create file a.txt"));
    QCOMPARE(platform::EWriteError().message(), QStringLiteral("Stream write error"));
}

// The Moodle bank is for a course taught in Romanian: written from English
// windows, its questions are Romanian, and the windows, once their events
// are through, still speak English.
void TestLanguage::moodleBankRomanianInEnglishWindows()
{
    session = std::make_unique<TervaloSession>(Language::English);
    QTemporaryDir dir;
    const QString bank = dir.filePath(QStringLiteral("bank.xml"));
    // The answer for the save dialog, queued like the handler below before the action is
    // triggered.
    session->ui.saveAnswers = {bank};
    session->ui.onModal = [](QDialog *dialog) {
        if (auto *d = qobject_cast<shell::SheetsDialog *>(dialog)) {
            // The index counts from 0.
            d->labBox()->setCurrentIndex(1); // lab 2
            d->countBox()->setValue(2);
            click(d->bankButton());
        }
    };
    // Both texts are read before the bank is written, for comparison once the switch to Romanian
    // and back is over.
    const QString action = shell::fMain->classWork()->sheetsAction()->text();
    const QString title = traversal::fLab02->windowTitle();
    shell::fMain->classWork()->sheetsAction()->trigger();
    // The offered file name follows the language of the bank, while the message checked next is in
    // that of the windows.
    QCOMPARE(session->ui.offeredNames, QStringList{QStringLiteral("Banca.xml")});
    QCOMPARE(session->ui.messages().size(), 1);
    // The 2 is the count set in the dialog, so this also shows that the handler's values were
    // used.
    QVERIFY2(session->ui.messages().first().startsWith(QStringLiteral("The Moodle bank of 2 questions")),
             qPrintable(session->ui.messages().first()));
    QFile file(bank);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray xml = file.readAll();
    // Pieces of fixed wording from different places in a question, so that a text left
    // untranslated in one of them is noticed.
    for (const char *romanian : {"Codul exercitiului: L", "Datele de intrare: listele de adiacenta", "Scrieti ",
                                 "/Tervalo/Lucrarea ", " virfuri - seria "})
        QVERIFY2(xml.contains(romanian), romanian);
    // These are searched in the whole file, tags included, and with case respected; a new tag
    // containing one of them would fail here.
    for (const char *english : {"Exercise code", "Input", "vertices", "Write "})
        QVERIFY2(!xml.contains(english), english);
    // Installing or removing a translator posts language change events. They have to be delivered
    // before the windows are read, or a window that turned Romanian late would go unnoticed.
    QCoreApplication::processEvents();
    QCOMPARE(shell::fMain->classWork()->sheetsAction()->text(), action);
    QCOMPARE(traversal::fLab02->windowTitle(), title);
    // The comparisons above would also hold if the window had been Romanian from the beginning;
    // this fixes the English text.
    QCOMPARE(action, QStringLiteral("S&heets for the class..."));
}

// The menu remembers the language chosen and says that it applies from the
// next start; the running language stays.
void TestLanguage::languageMenu()
{
    session = std::make_unique<TervaloSession>(Language::Romanian);
    auto *english = shell::fMain->findChild<QAction *>(QStringLiteral("actLimbaEn"));
    auto *romanian = shell::fMain->findChild<QAction *>(QStringLiteral("actLimbaRo"));
    // Both pointers are checked before use, as findChild() returns null for an unknown name.
    QVERIFY(english && romanian);
    QVERIFY(romanian->isChecked());
    QVERIFY(!english->isChecked());
    // Each language is listed under its own name, so a user can find it whatever language is
    // running.
    QCOMPARE(english->text(), QStringLiteral("English"));
    QCOMPARE(romanian->text(), QStringLiteral("Romana"));

    english->trigger();
    QCOMPARE(platform::savedLanguage(), Language::English);
    // Reads the stored value past the program's own function. languageAtStart() writes the same
    // key by hand, so a renamed key has to change in both places.
    QCOMPARE(QSettings(QStringLiteral("Tervalo"), QStringLiteral("Tervalo")).value(QStringLiteral("limba")).toString(),
             QStringLiteral("en"));
    // The check mark follows the choice at once, although the installed language below stays as it
    // was.
    QVERIFY(english->isChecked() && !romanian->isChecked());
    QCOMPARE(session->ui.messages(),
             QStringList{QStringLiteral("Limba aleasa se aplica de la urmatoarea pornire a programului.")});
    QCOMPARE(platform::installedLanguage(), Language::Romanian);
    QCOMPARE(shell::fMain->sbLab01->text(), QStringLiteral("Lucrare Nr.1"));

    // Back to the running language: nothing to wait for.
    session->ui.clear();
    // Also leaves the saved setting on Romanian again, after this test had changed it to English.
    romanian->trigger();
    QCOMPARE(platform::savedLanguage(), Language::Romanian);
    QVERIFY(session->ui.messages().isEmpty());
}

void TestLanguage::languageAtStart_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("saved"); // the setting; empty: none
    QTest::addColumn<QString>("lab1");  // the first launch button
    const QString ro = QStringLiteral("Lucrare Nr.1");
    const QString en = QStringLiteral("Lab 1");
    // The rows together fix the order of precedence: the argument wins over the setting, the
    // setting over the default, and the default is Romanian whatever the system says.
    QTest::newRow("an English system") << QStringList{} << QString() << ro;
    QTest::newRow("--lang en") << QStringList{"--lang", "en"} << QString() << en;
    QTest::newRow("--lang=ro") << QStringList{"--lang=ro"} << QString() << ro;
    QTest::newRow("saved en") << QStringList{} << "en" << en;
    // With both given and different, this row shows that the argument wins.
    QTest::newRow("saved en, --lang ro") << QStringList{"--lang", "ro"} << "en" << ro;
    // A code the program does not know counts as no choice, not as an error.
    QTest::newRow("saved nonsense") << QStringList{} << "fr" << ro;
}

// The program's own start-up in a process of its own on an English system
// (every locale variable English): only --lang and the setting choose.
void TestLanguage::languageAtStart()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, saved);
    QFETCH(QString, lab1);
    // A home of its own keeps the settings and state of whoever runs the tests out of the probe,
    // and the probe's out of theirs.
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_STATE_HOME"), home.filePath(QStringLiteral("state")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    // LC_ALL overrides the other two, but all are set so that the system looks English whichever
    // one is consulted.
    for (const char *variable : {"LANG", "LC_ALL", "LC_MESSAGES"})
        env.insert(QString::fromLatin1(variable), QStringLiteral("en_US.UTF-8"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en_US:en"));
    // No display is needed for the probe's windows.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!saved.isEmpty()) {
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("config/Tervalo"))));
        // The place where QSettings looks for organisation and application "Tervalo" under
        // XDG_CONFIG_HOME; a key without a group is kept under [General].
        QFile conf(home.filePath(QStringLiteral("config/Tervalo/Tervalo.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        // The file object ends with this block, which writes out its buffer before the probe
        // starts.
        conf.write("[General]\nlimba=" + saved.toLatin1() + "\n");
    }
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(TERVALO_STARTUP_PROBE), QStringList{QStringLiteral("texts")} + arguments);
    // In milliseconds; a probe that hangs fails the test after a minute.
    QVERIFY2(probe.waitForFinished(60000), "the probe did not end");
    const QString out = QString::fromLocal8Bit(probe.readAllStandardOutput());
    QCOMPARE(probe.exitCode(), 0);
    // The line break belongs to the searched text, so that "Lab 1" cannot match the beginning of a
    // longer caption.
    QVERIFY2(out.contains(QStringLiteral("sbLab01: %1\n").arg(lab1)), qPrintable(out));
}

// Every text of the English translation is translated, keeps the source's
// placeholders, mnemonic, line breaks and the spaces at its ends.
void TestLanguage::translationFinished()
{
    QFile file(QStringLiteral(TERVALO_EN_TS));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    // Keep the latest name and source read. In a .ts file both come before the translation they
    // belong to, so they are the right ones when it is reached.
    QString context, source;
    int messages = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // Has to be read first: readElementText() moves on to the closing tag, where the
            // attributes are gone.
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            const QString translation = xml.readElementText();
            const QByteArray where = (context + QStringLiteral(": ") + source).toUtf8();
            ++messages;
            // A finished translation has no type attribute; "unfinished", "vanished" and
            // "obsolete" entries all stop here.
            QVERIFY2(type.isEmpty(), where.constData());
            QVERIFY2(!translation.isEmpty(), where.constData());
            QVERIFY2(placeholders(translation) == placeholders(source), where.constData());
            // Counts the marks and not the letters, since a translation may choose another one:
            // "&Marime" becomes "Si&ze". mnemonicsUnique() looks at the letters.
            QVERIFY2(translation.count(u'&') == source.count(u'&'), where.constData());
            QVERIFY2(translation.count(u'\n') == source.count(u'\n'), where.constData());
            // Some captions, such as "Afisare rezultat  ", carry spaces at their ends, which must
            // come through translation unchanged.
            QVERIFY2(leading(translation) == leading(source) && trailing(translation) == trailing(source),
                     where.constData());
        }
    }
    // The loop also ends at a syntax error, so without this check a damaged file would pass on the
    // part before the damage.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // A file with no translations at all would otherwise pass, as no check in the loop would have
    // run.
    QVERIFY(messages > 0);
}

// lupdate over the sources changes nothing in the translation: no text was
// added, changed or dropped since it was last brought up to date.
void TestLanguage::translationUpToDate()
{
    QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("tervalo_en.ts"));
    // The update rewrites the file it is given, so it works on a copy and the translation in the
    // source tree stays untouched.
    QVERIFY(QFile::copy(QStringLiteral(TERVALO_EN_TS), copy));
    QProcess lupdate;
    lupdate.start(QStringLiteral("bash"), {QStringLiteral(TERVALO_UPDATE_TRANSLATIONS), copy});
    // Reading all the sources may take a while, hence two minutes.
    QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not end");
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
    const QByteArray before = readAll(QStringLiteral(TERVALO_EN_TS));
    const QByteArray after = readAll(copy);
    // Two files that could not be read would both be empty and compare equal.
    QVERIFY(!before.isEmpty());
    // Compared byte by byte, so any rewriting of the file counts as a difference, not just a new
    // or changed text.
    if (before != after) {
        QProcess diff;
        // Run just for the failure message, which shows the first 4000 bytes of the differences.
        diff.start(QStringLiteral("diff"), {QStringLiteral(TERVALO_EN_TS), copy});
        diff.waitForFinished();
        QFAIL(qPrintable(QStringLiteral("translations/tervalo_en.ts is out of date with the sources "
                                        "(run `make translations` and translate the new texts):\n") +
                         QString::fromUtf8(diff.readAllStandardOutput().left(4000))));
    }
}

// TERVALO_SCREENSHOTS=DIR: the main window with each lab in front, and the
// picture window, in English.
void TestLanguage::screenshots()
{
    SKIP_UNLESS_SCREENSHOTS();
    session = std::make_unique<TervaloSession>(Language::English);
    // The prefix keeps these pictures apart from those that other tests save under the same window
    // names.
    auto shoot = [](QWidget *w, const QString &name) { saveScreenshot(w, QStringLiteral("en-") + name); };
    for (platform::TForm *lab :
         QList<platform::TForm *>{representations::fLab01, traversal::fLab02, traversal::fLab03, spanning::fLab04}) {
        platform::bringToFront(lab);
        shoot(shell::fMain, lab->objectName());
    }
    platform::bringToFront(representations::fLab01);
    // Moves lab 1 on from its first view to the work view, which gets a picture of its own.
    click(representations::fLab01->BitBtn1);
    shoot(shell::fMain, QStringLiteral("fLab01-work"));
    picture::PictureWindow *picture = openPictureOn(3);
    shoot(picture, QStringLiteral("picture"));
}

// The macro supplies main() with a QApplication for the widgets; the moc file follows because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
