#pragma once

#include "exercise/ExerciseInput.h"
#include "picture/GraphvizLayout.h"
#include "picture/Picture.h"
#include "picture/StepPlayer.h"

#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class QPainter;

// Every step of an exercise's run in one file, for a lecture: slides in a
// PDF, a page a step, or an animated GIF.
namespace picture {

enum class StepsFormat {
    Slides, // a landscape PDF, one page per step
    Gif,    // a looping animated GIF, one frame per step
};

// The kind a file name asks for by its extension (".pdf", ".gif"); none
// for any other.
std::optional<StepsFormat> stepsFormatOf(const QString &fileName);
// "pdf" or "gif".
QString stepsExtension(StepsFormat format);

// The steps that the player shows for an input of lab 2, 3 or 4, on the
// graph's picture as typed (no result drawn on it), laid out once for all
// of them: only the marks change from step to step. Empty for lab 1 and for
// an input not entered yet.
class StepDeck {
public:
    StepDeck() = default;
    explicit StepDeck(const exercise::Input &input);

    bool isEmpty() const { return m_run.count == 0; }
    int count() const { return m_run.count; }
    exercise::Lab lab() const { return m_lab; }
    // Step k, from 0, as the player shows it at position k.
    PlayerStep step(int k) const;
    // The picture with step k's marks and legend, as the picture window
    // shows it at that step.
    Picture picture(int k) const;
    const Picture &plain() const { return m_plain; }
    const Layout &layout() const { return m_layout; }
    const QStringList &pseudocode() const { return m_run.pseudocode; }
    // "Lucrarea de laborator Nr.2" and its theme.
    QString title() const;
    QString theme() const;

private:
    exercise::Lab m_lab = exercise::Input().lab;
    PlayerRun m_run;
    Picture m_plain;
    Layout m_layout;
};

// "Pasul 3 din 40": step k (from 0) of a run of `count`, counted from 1.
QString stepCaption(int k, int count);

// The animation's frame: `width` pixels wide; the picture on top, as tall
// as it needs at that width but no less than half the width and no more than
// the width, and under it the texts of the step as a slide has them: "Pasul k
// din N", the strip, the order and the step's sentence.
struct GifSettings {
    int width = 800;
    int delayMs = 700; // each step's time on screen
    static constexpr int kMinWidth = 200;
    static constexpr int kMaxWidth = 2000; // a frame of 2000 x 2000 is 16 MB
    static constexpr int kMinDelayMs = 100;
    static constexpr int kMaxDelayMs = 10000;
};
struct GifFrame {
    QSize size;
    QRect picture;       // the top of the frame
    QRect texts;         // under the picture: as tall as the longest step's texts, at most as the picture
    double textSize = 0; // the texts' height in pixels
};
GifFrame gifFrame(const StepDeck &deck, int width);

// Told after each step is written, with the steps written and the total;
// returning false cancels.
using StepProgress = std::function<bool(int done, int total)>;

// Slide k, in points, in the page's rectangle: the title and "Pasul k din
// N" on top, the picture at the step with its legend, the pseudocode with
// the step's line marked beside it, and under both the strip, the order,
// the step's sentence and, on the last step, how the run ended.
void paintSlide(QPainter &painter, const QRectF &page, const StepDeck &deck, int k);

// Write the file whole, or not at all: false, with no file written (and a
// file of that name left as it was), when the progress cancels. Throw
// platform::EFCreateError when the file cannot be created and
// platform::EWriteError when writing it fails.
bool writeSlides(const StepDeck &deck, const QString &fileName, const StepProgress &progress = {});
bool writeGif(const StepDeck &deck, const QString &fileName, const GifSettings &settings,
              const StepProgress &progress = {});

} // namespace picture
