// "Export pasi...": every step of the run that the player shows, as slides
// in a PDF and as an animated GIF, made from the picture window as a student
// or a teacher makes them, and from the command line's entry.
#include "adjlist/AdjListLab.h"
#include "classwork/Code.h"
#include "exercise/Exercise.h"
#include "exercise/ExerciseFile.h"
#include "picture/GifWriter.h"
#include "picture/GraphView.h"
#include "picture/PicturePainter.h"
#include "picture/PictureWindow.h"
#include "picture/StepExport.h"
#include "picture/StepExportDialog.h"
#include "picture/StepPlayer.h"
#include "platform/Forms.h"
#include "representations/ULab_01.h"
#include "shell/StepsCommand.h"
#include "shell/UTervalo.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gif_lib.h>
#include <memory>

using namespace picture;

// The tests drive the picture window and the command-line entry inside this process and then judge
// the files that come out. The session's ui takes the place of the modal dialogs: saveAnswers
// holds the file names to give, onModal answers the export dialog, and errors(), offeredNames and
// boxes record what the program asked and reported. Answers must therefore be set before the click
// that starts an export, since the file is read back right after it. PDFs are read through the
// Poppler tools, GIFs through GIFLIB and Qt, and the band's text through tesseract. What they
// yield is compared with the steps of the window's StepPlayer or of a StepDeck built from the same
// input.
class TestStepExport : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each data row as well as before each plain test, so scripted
    // answers and recorded errors of one row do not reach the next.
    void init() { session = std::make_unique<TervaloSession>(); }
    // Runs after a failed row too: QVERIFY and QCOMPARE return from the test early, and the
    // session still has to go before the next init().
    void cleanup() { session.reset(); }

    // Qt Test runs the private slots in this order. A slot ending in _data is no test of its own:
    // it fills the table whose rows are then passed to the slot of the same name.
    void buttonForListLabsOnly();
    void keyboardOpensTheDialog();
    void slidesHoldEveryStep_data();
    void slidesHoldEveryStep();
    void gifFramesAreTheWindowsSteps_data();
    void gifFramesAreTheWindowsSteps();
    void gifFramesCarryTheStepsTexts_data();
    void gifFramesCarryTheStepsTexts();
    void paletteKeepsThePictureColours();
    void changedPixelsMapAsAWholeFrame_data();
    void changedPixelsMapAsAWholeFrame();
    void longBandLineKeepsItsNewestEnd();
    void namesSitInTheirCirclesOnAPage_data();
    void namesSitInTheirCirclesOnAPage();
    void cancellingLeavesNoFile_data();
    void cancellingLeavesNoFile();
    void unwritableFileIsReported();
    void choicesAreRemembered();
    void commandLine_data();
    void commandLine();
    void commandLineMatchesTheWindow();
    void screenshots();

private:
    // Set only between init() and cleanup(). The _data slots run before init(), when this is null,
    // so they must not touch the session.
    std::unique_ptr<TervaloSession> session;
};

namespace {

// Gives the program's standard output. A failure is not reported here but returned as a text
// starting with "<", so that the caller's own check fails and shows it: pdfPages() finds no page
// count in such a text, and the OCR test looks for the leading "<".
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished() is also false when the program could not be started, for instance because
    // it is not installed, and when it takes more than 60 seconds. The exit code counts only once
    // the process has ended.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPages(const QString &file)
{
    // The line wanted looks like "Pages:          12". mid(6) drops the six characters of the
    // label, trimmed() the padding, and 12 is left.
    const QString info = run(QStringLiteral("pdfinfo"), {file});
    for (const QString &line : info.split(u'\n'))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    // No step count equals -1, so a failed pdfinfo shows up as a wrong number of pages.
    return -1;
}

// What the picture window's export dialog is answered: the kind, and for an
// animation its width and time per step; then "Export...".
void answerExport(ScriptedModalUi &ui, StepsFormat format, int width = 800, int delayMs = 700)
{
    // Captured by value because the function runs later, when the export dialog opens, and by then
    // the parameters of answerExport() are gone.
    ui.onModal = [=](QDialog *dialog) {
        auto *d = qobject_cast<StepExportDialog *>(dialog);
        QVERIFY(d);
        // The kind is chosen first, as the animation is what enables the width and time boxes.
        // setValue() works on a disabled box too, so the same lines serve for slides.
        click(format == StepsFormat::Gif ? d->gifButton() : d->slidesButton());
        d->widthBox()->setValue(width);
        d->delayBox()->setValue(delayMs);
        click(d->exportButton());
    };
}

// A GIF as its frames are shown: each decoded over the one before, as its
// disposal says, through GIFLIB.
struct DecodedGif {
    QSize size;
    // Whole canvases of the GIF's full size, not the rectangles that the file stores, so that any
    // two frames can be compared directly.
    QList<QImage> frames;
    // GIF counts time in hundredths of a second, so these are multiples of 10, and a delay asked
    // for in a test has to be one as well to compare equal.
    QList<int> delaysMs;
    QList<int> disposals;
    int loops = -1; // the NETSCAPE2.0 loop count; -1 when there is none
    // Entries of the global colour table, 0 when the file has none.
    int colours = 0;
};

// Draws the stored rectangles one after another on a single canvas and keeps a copy after each, so
// a frame that stores only what changed still comes out whole. The canvas is not cleared in
// between, which fits DISPOSE_DO_NOT, the mode that gifFramesAreTheWindowsSteps() requires. A file
// that cannot be opened or read gives no frames, and the callers' comparison with the step count
// then fails.
DecodedGif decodeGif(const QString &file)
{
    DecodedGif out;
    int error = 0;
    GifFileType *gif = DGifOpenFileName(QFile::encodeName(file).constData(), &error);
    if (!gif)
        return out;
    // DGifSlurp() loads all images and their extensions into memory, so the loop below can reach
    // them by index. The GIF must be closed on this path too.
    if (DGifSlurp(gif) != GIF_OK) {
        DGifCloseFile(gif, &error);
        return out;
    }
    out.size = QSize(gif->SWidth, gif->SHeight);
    out.colours = gif->SColorMap ? gif->SColorMap->ColorCount : 0;
    QImage canvas(out.size, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage &image = gif->SavedImages[i];
        // The loop count takes two blocks: one with the eleven-letter name, then one with a 1
        // followed by the count, low byte first. Stopping one short of the last block keeps b + 1
        // inside the array. Bytes 1, 0, 0 give 0, which means without end; 1, 5, 1 would give 5 +
        // 256 = 261.
        for (int b = 0; b + 1 < image.ExtensionBlockCount; ++b) {
            const ExtensionBlock &block = image.ExtensionBlocks[b];
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                QByteArray(reinterpret_cast<const char *>(block.Bytes), 11) == "NETSCAPE2.0") {
                const ExtensionBlock &data = image.ExtensionBlocks[b + 1];
                if (data.ByteCount >= 3 && data.Bytes[0] == 1)
                    out.loops = data.Bytes[1] | (data.Bytes[2] << 8);
            }
        }
        GraphicsControlBlock control;
        // When a frame has no control block, GIFLIB fills in defaults: no delay, unspecified
        // disposal and no transparent colour.
        DGifSavedExtensionToGCB(gif, i, &control);
        // From hundredths of a second: a stored 70 becomes 700 ms.
        out.delaysMs << control.DelayTime * 10;
        out.disposals << control.DisposalMode;
        // A frame's own colour table takes precedence over the global one, as the GIF format has
        // it.
        const ColorMapObject *map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        const GifImageDesc &d = image.ImageDesc;
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x) {
                // The raster is as wide as the frame's rectangle, not as the canvas: in a
                // rectangle 10 wide, pixel (3, 2) is entry 23. Left and Top are added only when
                // drawing.
                const int index = image.RasterBits[y * d.Width + x];
                // A transparent pixel keeps what the frames before left on the canvas. Without
                // this test, parts that a frame marks as unchanged would be painted over with the
                // transparent entry's colour.
                if (index == control.TransparentColor || !map || index >= map->ColorCount)
                    continue;
                const GifColorType c = map->Colors[index];
                canvas.setPixel(d.Left + x, d.Top + y, qRgb(c.Red, c.Green, c.Blue));
            }
        out.frames << canvas.copy();
    }
    DGifCloseFile(gif, &error);
    return out;
}

// The picture window's view as it paints itself, fitted into `size`, mapped
// through the animation's palette.
QImage windowFrame(PictureWindow *window, const QSize &size, ColourMap &palette)
{
    // A new QImage has undefined contents, so the comparison holds only as long as the view paints
    // the whole rectangle.
    QImage image(size, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the image is read; a QImage should not be used
        // for its pixels while a painter is still active on it.
        QPainter painter(&image);
        window->view()->paint(painter, QRectF(image.rect()));
    }
    std::vector<uchar> indexes;
    palette.map(image, indexes);
    QImage mapped(size, QImage::Format_RGB32);
    // The indexes lie row after row: in a frame 640 wide, pixel (2, 1) is entry 642. Turning them
    // back into colours gives an image that can be compared with a decoded frame.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            mapped.setPixel(x, y, palette.palette()[indexes[std::size_t(y) * size.width() + x]]);
    return mapped;
}

// The first pixel where two images differ, for the failure's message.
QString firstDifference(const QImage &a, const QImage &b)
{
    // Checked first because pixel() may be asked only for positions inside the image. An empty
    // result means that the images are equal.
    if (a.size() != b.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16)
                    .arg(b.pixel(x, y), 8, 16);
    return {};
}

// Text's ink: a pixel darker than the middle grey (the band's rule is lighter).
bool isInk(QRgb pixel)
{
    // qGray() weighs the channels 11 : 16 : 5, so coloured text can count as well: pure red gives
    // 255 * 11 / 32 = 87, which is ink. A grey of 127 is ink and one of 128 is not.
    return qGray(pixel) < 128;
}

// The lines of text in an image: the runs of rows with ink, apart.
int inkLines(const QImage &image)
{
    // Counts the changes from a row without ink to a row with ink: rows blank, ink, ink, blank,
    // ink make 2. Lines whose letters touch vertically merge into one run, so callers should ask
    // for a minimum and not for an exact number.
    int lines = 0;
    bool previous = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = isInk(image.pixel(x, y));
        lines += ink && !previous;
        previous = ink;
    }
    return lines;
}

// True when no pixel within `edge` of the left, right and bottom sides is
// ink: nothing is cut off there.
bool clearEdges(const QImage &image, int edge)
{
    // The top side is left out, as the caller's image is the band cut off right below the picture.
    // With an edge of 3 in a band 320 wide, columns 0 to 2 and 317 to 319 and the last three rows
    // must be free of ink.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((x < edge || x >= image.width() - edge || y >= image.height() - edge) && isInk(image.pixel(x, y)))
                return false;
    return true;
}

// The text that tesseract reads in the image, from three times its size.
QString ocr(const QImage &image, const QString &folder)
{
    // The same name each time, so a later call replaces the image of the one before. That works
    // because run() waits for tesseract to end.
    const QString png = QDir(folder).filePath(QStringLiteral("band.png"));
    // A band 320 wide is read at 960. The text for a failed save starts with "<" like those of
    // run(), so one check in the caller covers both.
    if (!image.scaled(image.size() * 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(png))
        return QStringLiteral("<not saved>");
    return run(QStringLiteral("tesseract"), {png, QStringLiteral("-")});
}

// A text without its white space, as OCR's spacing of small digits varies.
QString squeezed(QString text)
{
    // Has to be applied to both sides of a comparison: "1 2, 3" and "12,3" both become "12,3".
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

QStringList filesIn(const QString &dir)
{
    // Hidden and system entries are listed too, so that a temporary file with a name starting with
    // a dot does not go unnoticed.
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

void TestStepExport::buttonForListLabsOnly()
{
    // Before "Introducere date" there is no graph, so nothing to export.
    platform::bringToFront(listLab(3));
    shell::fMain->sbDesen->click();
    PictureWindow *window = shell::fMain->pictureWindow();
    window->refresh();
    // Two different states: a lab that has steps but no graph yet shows the button disabled, while
    // a lab without steps, at the end of this test, hides it.
    QVERIFY(window->exportStepsButton()->isVisible());
    QVERIFY(!window->exportStepsButton()->isEnabled());
    window->close();
    for (int number : {2, 3, 4}) {
        // Closed before each lab, so that openPictureOn() has to open the window again with that
        // lab in front.
        window->close();
        openPictureOn(number);
        QPushButton *button = window->exportStepsButton();
        QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(QString::number(number)));
        // The "&" that marks the keyboard letter is part of the button's text and is taken out
        // here; the accessible name has neither the mark nor the dots.
        QCOMPARE(button->text().remove(u'&'), QStringLiteral("Export pasi..."));
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Export pasi"));
    }
    // Lab 1 has no steps: no button.
    platform::bringToFront(representations::fLab01);
    // The window is still open from lab 4. It has to follow the form now in front without being
    // opened anew.
    window->refresh();
    QVERIFY(!window->exportStepsButton()->isVisible());
}

void TestStepExport::keyboardOpensTheDialog()
{
    PictureWindow *window = openPictureOn(2);
    window->activateWindow();
    // Alt and a letter work as a shortcut only in the active window, so the key must not be sent
    // before the window system has made it active.
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Filled in by the handler. Once the handler is done it serves only to tell that the dialog
    // came up, and is not followed any more, since the dialog may be gone.
    StepExportDialog *shown = nullptr;
    // Capturing by reference holds because the wait at the end of this test does not finish before
    // the handler has run, so the locals are still there.
    session->ui.onModal = [&](QDialog *dialog) {
        shown = qobject_cast<StepExportDialog *>(dialog);
        QVERIFY(shown);
        // Its parts by keyboard and for a screen reader.
        QCOMPARE(shown->accessibleName(), QStringLiteral("Export pasi"));
        QVERIFY(shown->slidesButton()->isChecked());
        QVERIFY(!shown->widthBox()->isEnabled() && !shown->delayBox()->isEnabled());
        // The dialog too must be visible and active before Alt+A can reach the animation's button.
        shown->show();
        shown->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), shown);
        QTest::keyClick(shown, Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(shown->gifButton()->isChecked());
        QVERIFY(shown->widthBox()->isEnabled() && shown->delayBox()->isEnabled());
        // The settings offered when nothing was exported before, the same as the default arguments
        // of answerExport().
        QCOMPARE(shown->widthBox()->value(), 800);
        QCOMPARE(shown->delayBox()->value(), 700);
        click(shown->cancelButton());
    };
    // The button's letter clicks it as a pressed-in button does, a moment later.
    QTest::keyClick(window, Qt::Key_E, Qt::AltModifier);
    // The click comes from a timer, so the events have to be processed until the dialog has been
    // seen; a plain QVERIFY here would be too early.
    QTRY_VERIFY(shown);
    // "Renunta": no file name asked, nothing written.
    QCOMPARE(session->ui.saveDialogs, 0);
    QVERIFY(session->ui.errors().isEmpty());
}

void TestStepExport::slidesHoldEveryStep_data()
{
    QTest::addColumn<int>("number");
    // True presses the lab's result button before the export, which changes the grid that the run
    // was made from.
    QTest::addColumn<bool>("result");
    for (int number : {2, 3, 4})
        QTest::addRow("lab %d", number) << number << false;
    // The grid holds the tree: the slides are of the run that made it.
    QTest::newRow("lab 4 after the result") << 4 << true;
}

// Page k holds "Pasul k din N", the step's strip and its order line, as the
// player shows them at position k - 1; and its sentence.
void TestStepExport::slidesHoldEveryStep()
{
    QFETCH(int, number);
    QFETCH(bool, result);
    PictureWindow *window = openPictureOn(number);
    StepPlayer *player = window->player();
    if (result) {
        click(listLab(number)->btnRez);
        QVERIFY(session->ui.boxes.isEmpty());
        // The last step still has emptied cells after the result, so the player goes on showing
        // the run with its steps.
        QVERIFY(!player->stepAt(player->stepCount() - 1).emptied.isEmpty());
    }
    const int n = player->stepCount();
    // Keeps the loop over the pages from passing on a run with hardly a step in it.
    QVERIFY(n > 5);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pasi"));
    // Given without an extension, so that the export has to add ".pdf" itself. The dialog, the
    // name and the writing all take place within the click below.
    session->ui.saveAnswers = {file};
    answerExport(session->ui, StepsFormat::Slides);
    click(window->exportStepsButton());
    QVERIFY2(session->ui.errors().isEmpty(), qPrintable(session->ui.errors().join(u'\n')));
    QCOMPARE(session->ui.offeredNames, QStringList{QStringLiteral("Pasi.pdf")});
    const QString pdf = file + QStringLiteral(".pdf");
    QCOMPARE(pdfPages(pdf), n);
    // pdftotext ends a page with a form feed, so splitting leaves an empty piece after the last
    // page. That is why the size is tested for at least n.
    const QStringList pages = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).split(u'\f');
    QVERIFY(pages.size() >= n);
    for (int k = 1; k <= n; ++k) {
        // simplified() turns line breaks and runs of spaces into single spaces, on both sides of
        // the comparison, so a line that is wrapped on the slide is still found.
        const QString page = pages[k - 1].simplified();
        const PlayerStep step = player->stepAt(k - 1);
        const QString where = QStringLiteral("page %1: %2").arg(k).arg(page);
        QVERIFY2(page.contains(QStringLiteral("Pasul %1 din %2").arg(k).arg(n)), qPrintable(where));
        // A step without an order line or a closing has an empty text there, and contains() is
        // true for an empty text, so such steps need no case of their own.
        for (const QString &line : step.strip + QStringList{step.order, step.narration, step.closing})
            QVERIFY2(page.contains(line.simplified()), qPrintable(line + QStringLiteral(" missing on ") + where));
        QVERIFY2(page.contains(QStringLiteral("Pseudocod")), qPrintable(where));
    }
    // One page alone, as the issue's check reads it.
    const QString last =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"),
                                          QString::number(n), pdf, QStringLiteral("-")});
    // arg(n) fills both places marked %1: for 12 steps the text sought is "Pasul 12 din 12".
    QVERIFY(last.simplified().contains(QStringLiteral("Pasul %1 din %1").arg(n)));
    // The page check above would also pass with an empty closing, so the last step is asked
    // separately for one.
    QVERIFY(!player->stepAt(n - 1).closing.isEmpty());
    // Vectors: no page holds an image, only drawing and text (the list is
    // its two header lines).
    QCOMPARE(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).trimmed().count(u'\n'), 1);
}

// The delays are multiples of 10 ms because a GIF cannot hold finer ones.
void TestStepExport::gifFramesAreTheWindowsSteps_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("delayMs");
    QTest::newRow("lab 2, 640 px, 300 ms") << 2 << 640 << 300;
    QTest::newRow("lab 3, 800 px, 700 ms") << 3 << 800 << 700;
    QTest::newRow("lab 4, 500 px, 1200 ms") << 4 << 500 << 1200;
    QTest::newRow("lab 2, 320 px, 500 ms") << 2 << 320 << 500;
}

// Each frame's top, decoded, is the picture window's view at that step
// painted at its size and mapped through the same palette, pixel for pixel;
// the step's texts go under it.
void TestStepExport::gifFramesAreTheWindowsSteps()
{
    QFETCH(int, number);
    QFETCH(int, width);
    QFETCH(int, delayMs);
    PictureWindow *window = openPictureOn(number);
    const int n = window->player()->stepCount();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Pasi.gif"));
    session->ui.saveAnswers = {file};
    answerExport(session->ui, StepsFormat::Gif, width, delayMs);
    click(window->exportStepsButton());
    QVERIFY2(session->ui.errors().isEmpty(), qPrintable(session->ui.errors().join(u'\n')));

    const DecodedGif gif = decodeGif(file);
    QCOMPARE(gif.frames.size(), n);
    // The expected geometry comes from a deck made here from the exercise's input, not from
    // anything the export left behind.
    const GifFrame frame = gifFrame(StepDeck(exerciseOf(number)->input()), width);
    QCOMPARE(gif.size, frame.size);
    QCOMPARE(frame.picture.topLeft(), QPoint(0, 0));
    QCOMPARE(frame.picture.width(), width);
    // For a width of 640 the picture is between 320 and 640 high. If it is 480 and the GIF is 700
    // high, the texts take the rectangle (0, 480) of 640 by 220: no gap and no overlap.
    QVERIFY(frame.picture.height() >= width / 2 && frame.picture.height() <= width);
    QCOMPARE(frame.texts, QRect(0, frame.picture.height(), width, gif.size.height() - frame.picture.height()));
    QCOMPARE(gif.delaysMs, QList<int>(n, delayMs));
    // The stored frames build on one another, and decodeGif() draws them that way, so any other
    // disposal would make its frames wrong.
    QCOMPARE(gif.disposals, QList<int>(n, DISPOSE_DO_NOT));
    QCOMPARE(gif.loops, 0); // for ever
    QCOMPARE(gif.colours, 256);

    // Qt's own reader decodes the same frames, with the same times.
    QImageReader reader(file);
    QCOMPARE(reader.imageCount(), n);
    // Qt reports endless looping as -1, where the file itself holds 0.
    QCOMPARE(reader.loopCount(), -1);

    ColourMap palette(pictureGifPalette());
    for (int k = 0; k < n; ++k) {
        // The view paints the player's current step, so the player has to be moved before the
        // window is painted. Frame k is position k, counted from 0, whose caption says k + 1.
        window->player()->jumpTo(k);
        const QImage expected = windowFrame(window, frame.picture.size(), palette);
        const QString where = QStringLiteral("frame %1: ").arg(k);
        const QImage top = gif.frames[k].copy(frame.picture);
        QVERIFY2(top == expected, qPrintable(where + firstDifference(top, expected)));
        // read() moves on to the next frame, so it must be called exactly once a round to stay in
        // step with k. The conversion is needed because QImage's == is false for images of
        // different formats.
        const QImage read = reader.read().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(reader.nextImageDelay(), delayMs);
        QVERIFY2(read == gif.frames[k],
                 qPrintable(where + QStringLiteral("Qt: ") + firstDifference(read, gif.frames[k])));
    }
    // Frames differ where the steps do: the animation is no still.
    QVERIFY(gif.frames.first() != gif.frames.last());
}

void TestStepExport::gifFramesCarryTheStepsTexts_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("width");
    QTest::newRow("lab 2, 320 px") << 2 << 320;
    QTest::newRow("lab 3, 640 px") << 3 << 640;
    QTest::newRow("lab 4, 1000 px") << 4 << 1000;
}

// Under the picture each frame holds, as the slide of the step does, "Pasul
// k din N", the strip, the order, the step's sentence and at the end how the
// run ended: a line of ink at least for each, none cut off at the edges, and
// read back by OCR from the first, a middle and the last frame.
void TestStepExport::gifFramesCarryTheStepsTexts()
{
    QFETCH(int, number);
    QFETCH(int, width);
    PictureWindow *window = openPictureOn(number);
    StepPlayer *player = window->player();
    const int n = player->stepCount();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Pasi.gif"));
    session->ui.saveAnswers = {file};
    answerExport(session->ui, StepsFormat::Gif, width, 300);
    click(window->exportStepsButton());
    QVERIFY2(session->ui.errors().isEmpty(), qPrintable(session->ui.errors().join(u'\n')));
    const DecodedGif gif = decodeGif(file);
    QCOMPARE(gif.frames.size(), n);
    const GifFrame frame = gifFrame(StepDeck(exerciseOf(number)->input()), width);
    QCOMPARE(gif.size, frame.size);
    // Asked at each width, so that a narrow animation does not get its texts in by making them too
    // small.
    QVERIFY(frame.textSize >= 12);

    for (int k = 0; k < n; ++k) {
        const PlayerStep step = player->stepAt(k);
        const QImage band = gif.frames[k].copy(frame.texts);
        const QString where = QStringLiteral("frame %1").arg(k);
        // The caption and the sentence are counted for each step, then one for each strip line,
        // and one each for an order and a closing if there are any. Two strip lines with an order
        // and no closing make 2 + 2 + 1 + 0 = 5. A paragraph that wraps takes more lines, hence
        // "at least".
        const int paragraphs = 2 + int(step.strip.size()) + !step.order.isEmpty() + !step.closing.isEmpty();
        QVERIFY2(inkLines(band) >= paragraphs, qPrintable(where));
        QVERIFY2(clearEdges(band, 3), qPrintable(where));
        // The caption's number changes at each step, so two neighbouring bands that are equal
        // would mean that the texts were not drawn anew.
        if (k > 0)
            QVERIFY2(band != gif.frames[k - 1].copy(frame.texts), qPrintable(where));
    }
    // With 20 steps these are frames 0, 10 and 19; the last one is where the closing is found.
    for (int k : {0, n / 2, n - 1}) {
        const PlayerStep step = player->stepAt(k);
        const QString read = ocr(gif.frames[k].copy(frame.texts), dir.path());
        const QString where = QStringLiteral("frame %1 reads: %2").arg(k).arg(read);
        // A missing or failing tesseract is reported as such, before the text is searched, as the
        // search would only say that words are missing.
        QVERIFY2(!read.startsWith(u'<'), qPrintable(where + QStringLiteral(" (package tesseract-ocr)")));
        for (const QString &text :
             QStringList{stepCaption(k, n)} + step.strip + QStringList{step.order, step.narration, step.closing})
            QVERIFY2(squeezed(read).contains(squeezed(text)), qPrintable(text + QStringLiteral(" missing; ") + where));
    }
}

// The picture's own colours come out exactly; antialiased blends as near
// ones of the palette.
void TestStepExport::paletteKeepsThePictureColours()
{
    const QList<QRgb> colours = pictureGifPalette();
    QVERIFY(colours.size() <= GifWriter::kKeep);
    ColourMap palette(colours);
    const platform::Palette &print = platform::printColours();
    for (const QColor &colour : {print.ink, print.followed, print.faint, print.highlight, print.badge, print.faded,
                                 print.visited, print.paper}) {
        // rgb() has full alpha, so a colour of the print palette can be compared as a whole with
        // the entry that it is mapped to.
        const QRgb c = colour.rgb();
        QCOMPARE(palette.palette()[palette.indexOf(c)], c);
    }
    // Each lab's step halfway: nearly every pixel within 3 levels of its
    // colour, none beyond 16.
    for (int number : {2, 3, 4}) {
        PictureWindow *window = openPictureOn(number);
        window->player()->jumpTo(window->player()->stepCount() / 2);
        QImage image(700, 520, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            window->view()->paint(painter, QRectF(image.rect()));
        }
        // worst is the largest deviation met, off3 the number of pixels that deviate by more than
        // 3. The image has 700 * 520 = 364000 pixels, so up to 364 of them, one in a thousand, may
        // be off by more than 3.
        int worst = 0, off3 = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                const QRgb m = palette.palette()[palette.indexOf(c)];
                // The deviation is that of the worst channel, not the sum: (10, 20, 30) mapped to
                // (12, 20, 25) is 5 off.
                const int off = std::max(
                    {std::abs(qRed(c) - qRed(m)), std::abs(qGreen(c) - qGreen(m)), std::abs(qBlue(c) - qBlue(m))});
                worst = std::max(worst, off);
                off3 += off > 3;
            }
        const QString where =
            QStringLiteral("lab %1: %2 pixels more than 3 levels off, the worst %3").arg(number).arg(off3).arg(worst);
        QVERIFY2(worst <= 16 && off3 * 1000 <= image.width() * image.height(), qPrintable(where));
        window->close();
    }
}

// The frame is 60 by 40, so row 39 and column 59 are its last ones. The rows of this table reach
// the borders, where a search for changed pixels could miss one or run past the end.
void TestStepExport::changedPixelsMapAsAWholeFrame_data()
{
    QTest::addColumn<QRect>("changed"); // the part of the frame painted anew
    QTest::addColumn<bool>("antialiased");
    QTest::newRow("nothing") << QRect() << false;
    QTest::newRow("one pixel") << QRect(7, 5, 1, 1) << false;
    QTest::newRow("a corner, blended") << QRect(0, 0, 9, 4) << true;
    QTest::newRow("the last row") << QRect(0, 39, 60, 1) << false;
    QTest::newRow("a column") << QRect(59, 0, 1, 40) << true;
    QTest::newRow("everything") << QRect(0, 0, 60, 40) << true;
}

// Mapping only the pixels that changed since the frame before gives what
// mapping the whole frame gives, wherever the change is.
void TestStepExport::changedPixelsMapAsAWholeFrame()
{
    QFETCH(QRect, changed);
    QFETCH(bool, antialiased);
    // Starts with an antialiased ellipse, so that the unchanged part holds blended colours and not
    // just white and one ink.
    QImage before(60, 40, QImage::Format_RGB32);
    before.fill(Qt::white);
    {
        QPainter painter(&before);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(platform::printColours().ink, 1.3));
        painter.drawEllipse(QRectF(3.5, 2.5, 40, 30));
    }
    QImage after = before.copy();
    {
        QPainter painter(&after);
        painter.setRenderHint(QPainter::Antialiasing, antialiased);
        // The clip is what confines the change: outside it `after` stays equal to `before`. The
        // empty rectangle of the first row lets nothing through.
        painter.setClipRect(changed);
        painter.setBrush(platform::printColours().highlight);
        painter.setPen(QPen(platform::printColours().followed, 2.2));
        // Drawn larger than the clip so that even a tiny part is painted: for the pixel at (7, 5)
        // the ellipse is 4 by 4 and starts at (5.5, 3.5).
        painter.drawEllipse(QRectF(changed).adjusted(-1.5, -1.5, 1.5, 1.5));
    }
    // Makes sure that each row tests what it says: a difference where there should be one, and
    // none for "nothing".
    QCOMPARE(after == before, changed.isEmpty());
    // Two separate maps, so that the work done for the whole frame cannot help the one that maps
    // the changes.
    ColourMap whole(pictureGifPalette()), changes(pictureGifPalette());
    std::vector<uchar> expected, indexes;
    whole.map(after, expected);
    // mapChanges() updates the indexes in place, so they must hold the mapping of `before` when it
    // is called; it takes the new frame first, then the old one.
    changes.map(before, indexes);
    changes.mapChanges(after, before, indexes);
    QVERIFY(indexes == expected);
}

// Lab 4's emptied cells grow by one a step: on the slide of a graph with
// hundreds of them, the line keeps its label and its newest cells, at a
// size that can be read.
void TestStepExport::longBandLineKeepsItsNewestEnd()
{
    exercise::Input input = exercise::initialInput(exercise::Lab::SpanningTree);
    input.entered = true;
    // Each vertex has its name in column 0 and 13 neighbours beside it. The formula wraps within 1
    // to 30: vertex 1 starts with (1 + 2 - 1) % 30 + 1 = 3, vertex 30 with 31 % 30 + 1 = 2. The
    // largest offset is 26, less than 30, so no vertex is its own neighbour or gets the same one
    // twice. That fills 390 neighbour cells.
    for (int v = 1; v <= 30; ++v) {
        input.lists.setCell(0, v - 1, QString::number(v));
        for (int k = 1; k <= 13; ++k)
            input.lists.setCell(k, v - 1, QString::number((v + 2 * k - 1) % 30 + 1));
    }
    const StepDeck deck(input);
    const int n = deck.count();
    // The step with the most cells emptied, and its page.
    QString emptied;
    int page = 0;
    // The comparison is strict, so of several equally long lines the first is kept. Steps count
    // from 0 and pages from 1, hence k + 1.
    for (int k = 0; k < n; ++k)
        if (const QString line = deck.step(k).order; line.size() > emptied.size()) {
            emptied = line;
            page = k + 1;
        }
    QVERIFY2(emptied.startsWith(QStringLiteral("Celule golite: ")), qPrintable(emptied));
    // If the line were short it could fit on the slide whole, and the checks below for a shortened
    // line would have nothing to test.
    QVERIFY2(emptied.size() > 2000, qPrintable(QString::number(emptied.size())));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pasi.pdf"));
    QVERIFY(writeSlides(deck, pdf));
    QCOMPARE(pdfPages(pdf), n);
    const QString last =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                          QString::number(page), pdf, QStringLiteral("-")})
            .simplified();
    // The last three cells of the line, counted from its end; they have to be on the page after
    // the label and the dots.
    const QString newest = emptied.section(QStringLiteral(", "), -3);
    QVERIFY2(last.contains(QStringLiteral("Celule golite: ... ")), qPrintable(last));
    QVERIFY2(last.contains(newest), qPrintable(newest + QStringLiteral(" missing on ") + last));
    QVERIFY2(!last.contains(emptied.section(QStringLiteral(", "), 0, 2)), "the oldest cells are still there");
    // Readable: the line's words are well over the smallest size (6 points).
    const QString boxes =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                          QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    // With -bbox pdftotext writes each word with its box in points. The second word of the label,
    // "golite:", is taken to measure the line: yMin 500 and yMax 510.5 would be a height of 10.5.
    const QRegularExpressionMatch word =
        QRegularExpression(QStringLiteral("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">golite:<"))
            .match(boxes);
    QVERIFY2(word.hasMatch(), qPrintable(boxes.left(2000)));
    const double height = word.captured(2).toDouble() - word.captured(1).toDouble();
    QVERIFY2(height >= 9.0, qPrintable(QString::number(height)));
}

void TestStepExport::namesSitInTheirCirclesOnAPage_data()
{
    QTest::addColumn<exercise::Lab>("lab");
    QTest::addColumn<int>("vertices");
    QTest::newRow("lab 2, 99 x 13") << exercise::Lab::DepthFirst << 99;
    QTest::newRow("lab 4, 99 x 13") << exercise::Lab::SpanningTree << 99;
    QTest::newRow("lab 4, 12 x 3") << exercise::Lab::SpanningTree << 12;
}

// On a page, a dense picture's circles go first and the names over them,
// from glyphs laid out once: every name is still there, once, inside its
// own circle, at a step that marks vertices in every state.
void TestStepExport::namesSitInTheirCirclesOnAPage()
{
    QFETCH(exercise::Lab, lab);
    QFETCH(int, vertices);
    exercise::Input input = exercise::initialInput(lab);
    input.entered = true;
    // 99 vertices get 13 neighbours, since 99 / 4 = 24 is more than 13; 12 vertices get 3. In the
    // smaller graph vertex 1 is joined to 8, 3 and 10.
    const int neighbours = std::min(13, vertices / 4);
    for (int v = 1; v <= vertices; ++v) {
        input.lists.setCell(0, v - 1, QString::number(v));
        for (int k = 1; k <= neighbours; ++k)
            input.lists.setCell(k, v - 1, QString::number((v + 7 * k - 1) % vertices + 1));
    }
    const StepDeck deck(input);
    QVERIFY(deck.count() > 10);
    // A step halfway through the run, where some vertices are already visited and others wait; the
    // end of the test checks that both kinds were there.
    const Picture picture = deck.picture(deck.count() / 2);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pagina.pdf"));
    // Declared outside the block because the same rectangle is needed again afterwards, to find
    // where the circles went.
    QRectF target;
    {
        // The painter and then the writer are destroyed at the end of the block, which completes
        // the file. pdftotext must not read it before that.
        QPdfWriter writer(pdf);
        writer.setResolution(300);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(), QPageLayout::Point));
        QPainter painter(&writer);
        // At 300 dots an inch a point is 300 / 72 = 4.17 device units. With this scale and no
        // margins, everything is in points from the page's top left corner, the same coordinates
        // that pdftotext reports.
        const double pt = writer.resolution() / 72.0;
        painter.scale(pt, pt);
        target = QRectF(0, 0, writer.width() / pt, writer.height() / pt);
        paintPicture(painter, target, picture, deck.layout());
    }
    // Worked out from the same target, picture and layout as the painting, so it tells where on
    // the page a node of the layout lies.
    const QTransform toPage = pictureTransform(drawingArea(target, picture), deck.layout());
    const QString boxes = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    // Several positions for a text, as the same characters may stand in more than one place on the
    // page; only the position tells which of them is the name in its circle.
    QMultiHash<QString, QPointF> centres;
    for (const QRegularExpressionMatch &m : word.globalMatch(boxes))
        centres.insert(m.captured(5), QPointF((m.captured(1).toDouble() + m.captured(3).toDouble()) / 2,
                                              (m.captured(2).toDouble() + m.captured(4).toDouble()) / 2));
    QVERIFY2(!centres.isEmpty(), qPrintable(boxes.left(500)));
    int visited = 0, waiting = 0;
    // The vertices of the picture and the nodes of the layout are matched by index.
    for (qsizetype i = 0; i < picture.vertices.size(); ++i) {
        const Vertex &v = picture.vertices[i];
        visited += v.visited;
        waiting += v.waiting;
        const Layout::Node &node = deck.layout().nodes[i];
        // The layout gives centre and size, and a rectangle needs its top left corner: centre (50,
        // 40) with size 20 by 20 starts at (40, 30).
        const QRectF circle =
            toPage.mapRect(QRectF(node.centre - QPointF(node.size.width() / 2, node.size.height() / 2), node.size));
        int inside = 0;
        for (const QPointF &c : centres.values(v.name))
            inside += circle.contains(c);
        // None inside means that the name is lost or misplaced, two that it was drawn twice.
        QVERIFY2(inside == 1, qPrintable(QStringLiteral("%1: %2 inside its circle").arg(v.name).arg(inside)));
    }
    QVERIFY(visited > 0 && waiting > 0);
}

void TestStepExport::cancellingLeavesNoFile_data()
{
    QTest::addColumn<StepsFormat>("format");
    QTest::addColumn<bool>("existing");
    QTest::newRow("slides, new file") << StepsFormat::Slides << false;
    QTest::newRow("slides over a file") << StepsFormat::Slides << true;
    QTest::newRow("gif, new file") << StepsFormat::Gif << false;
    QTest::newRow("gif over a file") << StepsFormat::Gif << true;
}

// "Renunta" on the progress bar, clicked while the file is written: no new
// file, the one of that name as it was, nothing left beside it.
void TestStepExport::cancellingLeavesNoFile()
{
    QFETCH(StepsFormat, format);
    QFETCH(bool, existing);
    PictureWindow *window = openPictureOn(4);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Pasi.") + stepsExtension(format));
    if (existing) {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("fisierul de dinainte");
    }
    session->ui.saveAnswers = {file};
    answerExport(session->ui, format);
    bool cancelled = false;
    int shownAt = -1;
    // Set up before the click, because the click does not return until the export has ended, and
    // the progress dialog exists only during it.
    whenModal([&](QWidget *modal) {
        auto *progress = qobject_cast<QProgressDialog *>(modal);
        QVERIFY(progress);
        QCOMPARE(progress->maximum(), window->player()->stepCount());
        // Read before the click on "Renunta", since cancelling resets a QProgressDialog and its
        // value with it.
        shownAt = progress->value();
        QPushButton *cancel = progress->findChild<QPushButton *>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), QStringLiteral("Renunta"));
        click(cancel);
        cancelled = true;
    });
    click(window->exportStepsButton());
    QVERIFY(cancelled);
    // The export was still under way when it was cancelled; after the last step there would be
    // nothing to cancel.
    QVERIFY(shownAt < window->player()->stepCount());
    QVERIFY(session->ui.errors().isEmpty());
    if (existing) {
        QFile old(file);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("fisierul de dinainte"));
        // The listing has the old file alone, so a partly written file under another name would be
        // seen here.
        QCOMPARE(filesIn(dir.path()), QStringList{QFileInfo(file).fileName()});
    } else {
        QCOMPARE(filesIn(dir.path()), QStringList());
    }
    QVERIFY(!QApplication::activeModalWidget());
}

void TestStepExport::unwritableFileIsReported()
{
    PictureWindow *window = openPictureOn(3);
    QTemporaryDir dir;
    // The folder "nu-exista" is not created, so the write has to fail, and the message has to name
    // that cause.
    const QString file = dir.filePath(QStringLiteral("nu-exista/Pasi.gif"));
    session->ui.saveAnswers = {file};
    answerExport(session->ui, StepsFormat::Gif);
    click(window->exportStepsButton());
    QCOMPARE(session->ui.errors(),
             QStringList{QStringLiteral("Fisierul %1 nu poate fi creat (dosarul nu exista). Salvati "
                                        "in alt dosar, de exemplu in dosarul personal.")
                             .arg(file)});
}

// The next export offers what the last one chose: the kind, the settings,
// the name.
void TestStepExport::choicesAreRemembered()
{
    PictureWindow *window = openPictureOn(2);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("curs.gif"));
    session->ui.saveAnswers = {file};
    answerExport(session->ui, StepsFormat::Gif, 600, 400);
    click(window->exportStepsButton());
    QVERIFY(QFileInfo::exists(file));
    StepExportChoice offered;
    // Replaces the handler that answerExport() set: this one changes nothing and notes what the
    // dialog offers before going on.
    session->ui.onModal = [&](QDialog *dialog) {
        auto *d = qobject_cast<StepExportDialog *>(dialog);
        QVERIFY(d);
        offered = d->choice();
        click(d->exportButton());
    };
    // std::nullopt answers the question for a file without a name, so the second export gets as
    // far as offering one and no further.
    session->ui.saveAnswers = {std::nullopt};
    click(window->exportStepsButton());
    QCOMPARE(offered.format, StepsFormat::Gif);
    QCOMPARE(offered.gif.width, 600);
    QCOMPARE(offered.gif.delayMs, 400);
    // The whole path of the last export is offered, not just its name or the "Pasi" of a first
    // export.
    QCOMPARE(session->ui.offeredNames.last(), file);
    // A name typed with another extension gets the kind's.
    QCOMPARE(stepsFileName(QStringLiteral("a/curs.png"), StepsFormat::Gif), QStringLiteral("a/curs.png.gif"));
    // The extension is recognised whatever its case, so no second one is added.
    QCOMPARE(stepsFileName(QStringLiteral("a/curs.PDF"), StepsFormat::Slides), QStringLiteral("a/curs.PDF"));
}

void TestStepExport::commandLine_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("width");
    // 0 when the file was written, 2 when the options themselves are incomplete or wrong, 1 when
    // they are in order but the exercise cannot be used or the file cannot be written.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    // Valid codes, made by the program's own function: lab 3 has steps to export, lab 1 has none.
    const QString lab3 = classwork::formatCode({3, classwork::sizeRange(3).preset, 11});
    const QString lab1 = classwork::formatCode({1, classwork::sizeRange(1).preset, 11});
    // "@" is the temporary folder; "ex" a saved lab 4 exercise, "list" a list text, "bad" a broken file.
    QTest::newRow("code to gif") << "" << lab3 << "@/a.gif"
                                 << "" << 800 << 0 << "Am scris";
    // A format that is given outright decides over the extension: the PDF goes to a file named
    // .bin.
    QTest::newRow("code to pdf, any name") << "" << lab3 << "@/a.bin"
                                           << "pdf" << 800 << 0 << "Am scris";
    QTest::newRow("saved file to pdf") << "@/ex.tervalo"
                                       << ""
                                       << "@/a.pdf"
                                       << "" << 800 << 0 << "Am scris";
    QTest::newRow("list text to gif") << "@/list.txt"
                                      << ""
                                      << "@/a.gif"
                                      << "" << 300 << 0 << "Am scris";
    QTest::newRow("neither") << ""
                             << ""
                             << "@/a.gif"
                             << "" << 800 << 2 << "Lipseste exercitiul";
    QTest::newRow("both") << "@/ex.tervalo" << lab3 << "@/a.gif"
                          << "" << 800 << 2 << "nu pe amindoua";
    QTest::newRow("no output") << "" << lab3 << ""
                               << "" << 800 << 2 << "Lipseste fisierul de scris";
    QTest::newRow("unknown extension") << "" << lab3 << "@/a.png"
                                       << "" << 800 << 2 << "nu reiese formatul";
    QTest::newRow("unknown format") << "" << lab3 << "@/a.gif"
                                    << "apng" << 800 << 2 << "\"apng\" nu este cunoscut";
    QTest::newRow("too narrow") << "" << lab3 << "@/a.gif"
                                << "" << 20 << 2 << "Latimea este intre 200 si 2000";
    QTest::newRow("missing file") << "@/nu.tervalo"
                                  << ""
                                  << "@/a.gif"
                                  << "" << 800 << 1 << "nu poate fi citit";
    QTest::newRow("broken file") << "@/bad.tervalo"
                                 << ""
                                 << "@/a.gif"
                                 << "" << 800 << 1 << "@/bad.tervalo: ";
    QTest::newRow("mistyped code") << ""
                                   << "L3-1111"
                                   << "@/a.gif"
                                   << "" << 800 << 1 << "Dupa L3- urmeaza";
    QTest::newRow("lab 1 code") << "" << lab1 << "@/a.gif"
                                << "" << 800 << 1 << "Lucrarea 1 nu are pasi";
    QTest::newRow("unwritable output") << "" << lab3 << "@/nu/a.gif"
                                       << "" << 800 << 1 << "nu poate fi creat (dosarul nu exista)";
}

void TestStepExport::commandLine()
{
    QFETCH(QString, file);
    QFETCH(QString, code);
    QFETCH(QString, output);
    QFETCH(QString, format);
    QFETCH(int, width);
    QFETCH(int, status);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // Used for the message as well as for the paths, since the message for the broken file starts
    // with its full path.
    const auto at = [&](QString name) { return name.replace(u'@', dir.path()); };
    exercise::Input saved = exercise::initialInput(exercise::Lab::SpanningTree);
    saved.entered = true;
    setLists(saved.lists, QStringLiteral("1: 2, 3; 2: 1, 3; 3: 1, 2, 4; 4: 3"));
    // The file is closed when f goes out of scope at the end of each call, so its bytes are on
    // disk before the command reads it.
    const auto put = [&](const QString &name, const QByteArray &bytes) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    put(QStringLiteral("ex.tervalo"), exercise::writeExercise(saved));
    put(QStringLiteral("list.txt"), "1 - 2 3 \r\n2 - 4 \r\n3 - \r\n4 - \r\n");
    put(QStringLiteral("bad.tervalo"), "tervalo 1\nlucrarea 9\n");

    shell::StepsCommandOptions options;
    options.file = at(file);
    options.code = code;
    options.output = at(output);
    options.format = format;
    options.width = width;
    options.delayMs = 500;
    QString said;
    QTextStream messages(&said);
    QCOMPARE(shell::exportStepsCommand(options, messages), status);
    QVERIFY2(said.contains(at(message)), qPrintable(said));
    // One line is printed, whether the command succeeded or failed.
    QVERIFY2(said.endsWith(u'\n') && said.count(u'\n') == 1, qPrintable(said));
    if (status != 0) {
        // After a failure there must be no output file, not even an incomplete one.
        QVERIFY(!QFileInfo::exists(options.output) || output.isEmpty());
        return;
    }
    // The expected kind follows the rule under test: the given format if there is one, otherwise
    // the extension.
    const bool gif = format.isEmpty() ? output.endsWith(QStringLiteral(".gif")) : format == QStringLiteral("gif");
    if (gif) {
        const DecodedGif decoded = decodeGif(options.output);
        QVERIFY(decoded.frames.size() > 3);
        QCOMPARE(decoded.size.width(), width);
        QCOMPARE(decoded.delaysMs.first(), 500);
        // The number in the message is checked against the frames found in the file, not against a
        // number written here.
        QVERIFY(said.contains(QStringLiteral("Am scris %1 pasi").arg(decoded.frames.size())));
    } else {
        const int pages = pdfPages(options.output);
        QVERIFY(pages > 3);
        QVERIFY(said.contains(QStringLiteral("Am scris %1 pasi").arg(pages)));
    }
}

// A saved exercise gives on the command line the slides that its window
// gives.
void TestStepExport::commandLineMatchesTheWindow()
{
    PictureWindow *window = openPictureOn(2);
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("lab2.tervalo"));
    {
        QFile f(saved);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Saved from the exercise that the window is showing, so both exports start from the same
        // input.
        f.write(exercise::writeExercise(exercise::Exercise::of(listLab(2))->input()));
    }
    shell::StepsCommandOptions options;
    options.file = saved;
    options.output = dir.filePath(QStringLiteral("cmd.pdf"));
    QString said;
    QTextStream messages(&said);
    QCOMPARE(shell::exportStepsCommand(options, messages), 0);
    session->ui.saveAnswers = {dir.filePath(QStringLiteral("window.pdf"))};
    answerExport(session->ui, StepsFormat::Slides);
    click(window->exportStepsButton());
    const QString fromCommand = run(QStringLiteral("pdftotext"), {options.output, QStringLiteral("-")});
    // Needed before the comparison: if pdftotext failed for both files, run() would give the same
    // text twice and they would seem to agree.
    QVERIFY(fromCommand.contains(QStringLiteral("Pasul 1 din")));
    QCOMPARE(fromCommand, run(QStringLiteral("pdftotext"), {dir.filePath(QStringLiteral("window.pdf")), "-"}));
}

// TERVALO_SCREENSHOTS=DIR: a slide of each lab as the program paints it,
// and a frame of each animation.
void TestStepExport::screenshots()
{
    SKIP_UNLESS_SCREENSHOTS();
    for (int number : {2, 3, 4}) {
        openPictureOn(number);
        const StepDeck deck(exercise::Exercise::of(listLab(number))->input());
        // A third of the way in, where the run is under way and not yet finished.
        const int k = deck.count() / 3;
        // A4 landscape less its margins, in points, drawn at 1.2 pixels a point.
        const QSizeF page(841.9 - 68, 595.3 - 68);
        QImage image((page * 1.2).toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            // With this scale paintSlide() goes on working in points, as on a page, while the
            // image gets its 1.2 pixels for each.
            painter.scale(1.2, 1.2);
            paintSlide(painter, QRectF(QPointF(0, 0), page), deck, k);
        }
        saveScreenshot(image, QStringLiteral("slide-lab%1").arg(number));
        QVERIFY(writeGif(deck, screenshotPath(QStringLiteral("steps-lab%1.gif").arg(number)), {640, 700}));
    }
}

// Creates a QApplication, without which the windows and dialogs of these tests could not exist.
QTEST_MAIN(TestStepExport)
#include "tst_stepexport.moc"
