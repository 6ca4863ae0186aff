/*
 * Finds where a window shows text and measures, on a picture of that window, how far each text
 * stands out from its ground. textsIn() collects named rectangles in window coordinates; shoot()
 * pairs them with the window's own grab, while shootOnScreen() moves them to global coordinates to
 * match a screen picture. faintTexts() scales each rectangle to device pixels and passes it to
 * measuredContrast(). Image and rectangles of a Shot must share one logical origin, and the
 * image's device pixel ratio is the only link between the two scales.
 */
#include "support/TextContrast.h"

#include "platform/Palette.h"
#include "platform/StringGrid.h"
#include "shell/UTervalo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QWidget>

namespace {

QPalette desktopPalette(const QColor &window, const QColor &base, const QColor &text, const QColor &button)
{
    QPalette p(button, window);
    // Without a colour group, setColor() sets the active, inactive and disabled groups alike, so
    // disabled text gets the full text colour too.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Highlight, QColor(61, 174, 233));
    p.setColor(QPalette::HighlightedText, QColor(252, 252, 252));
    return p;
}

} // namespace

QPalette kdeDark()
{
    return desktopPalette(QColor(32, 35, 38), QColor(20, 22, 24), QColor(252, 252, 252), QColor(41, 44, 48));
}

QPalette gtkDark()
{
    return desktopPalette(QColor(53, 53, 53), QColor(45, 45, 45), QColor(238, 238, 236), QColor(60, 60, 60));
}

QList<QPair<QString, QRect>> textsIn(QWidget *window)
{
    QList<QPair<QString, QRect>> out;
    // Shown, and not under another widget (a lab's title panel over its grid).
    auto visibleIn = [window](QWidget *w) {
        // findChildren() also returns widgets inside child dialogs, which are windows of their
        // own; the window() test drops them.
        if (!w->isVisibleTo(window) || w->window() != window)
            return false;
        // Only the centre point is tested. childAt() gives null outside the window, so a widget
        // scrolled out of it is dropped as well.
        const QWidget *top = window->childAt(w->mapTo(window, w->rect().center()));
        return top == w || w->isAncestorOf(top);
    };
    auto place = [window](QWidget *w, const QRect &r) { return QRect(w->mapTo(window, r.topLeft()), r.size()); };
    for (QLabel *label : window->findChildren<QLabel *>()) {
        // A label of a control that cannot be used fades with it, as a
        // button that cannot be pressed does.
        if (!visibleIn(label) || !label->isEnabled() || label->text().trimmed().isEmpty())
            continue;
        // The credit lines are the program's logotype, a coloured line over a
        // black one, in the classic look's own colours; in the dark looks
        // they are read as any text.
        if (label->parentWidget() && label->parentWidget()->objectName() == u"Panel3" &&
            label->window() == shell::fMain && platform::colours() == platform::classicPalette())
            continue;
        out.append({label->objectName() + u' ' + label->text(), place(label, label->contentsRect())});
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        // A button that cannot be pressed needs no contrast: it says so by fading.
        if (visibleIn(button) && button->isEnabled() && !button->text().isEmpty())
            out.append(
                {button->objectName() + u' ' + button->text(), place(button, button->rect().adjusted(3, 3, -3, -3))});
    // What an edit or a spin box holds (a placeholder is meant to be faint),
    // and a list box's choice.
    for (QLineEdit *edit : window->findChildren<QLineEdit *>())
        if (visibleIn(edit) && edit->isEnabled() && !edit->text().isEmpty())
            out.append({edit->objectName() + u' ' + edit->text(), place(edit, edit->rect().adjusted(3, 3, -3, -3))});
    // The right edge moves in by the box's height to leave out the drop-down arrow: a 120 by 24
    // box is measured over x 3 to 95.
    for (QComboBox *box : window->findChildren<QComboBox *>())
        if (visibleIn(box) && box->isEnabled() && !box->currentText().isEmpty())
            out.append({box->objectName() + u' ' + box->currentText(),
                        place(box, box->rect().adjusted(3, 3, -box->height(), -3))});
    for (platform::TStringGrid *grid : window->findChildren<platform::TStringGrid *>()) {
        // Unlike the controls above, a disabled grid is still measured.
        if (!visibleIn(grid))
            continue;
        const auto *model = grid->gridModel();
        for (int row = 0; row < model->rowCount(); ++row)
            for (int col = 0; col < model->columnCount(); ++col) {
                const QModelIndex index = model->index(row, col);
                // The inset keeps the grid lines out of the colour count. A cell cut by the
                // viewport's edge fails contains() below and is skipped.
                const QRect cell = grid->visualRect(index).adjusted(1, 1, -2, -2);
                const QWidget *top = window->childAt(grid->viewport()->mapTo(window, cell.center()));
                if (index.data().toString().trimmed().isEmpty() || !grid->viewport()->rect().contains(cell) ||
                    (top != grid->viewport() && !grid->viewport()->isAncestorOf(top)))
                    continue;
                // Column comes first: row 0, column 2 is named "(2,0)".
                out.append({QStringLiteral("%1 (%2,%3)").arg(grid->objectName()).arg(col).arg(row),
                            place(grid->viewport(), cell)});
            }
    }
    return out;
}

Shot shoot(const QString &name, QWidget *window)
{
    // Braces evaluate left to right, so the grab, which lays out a window not yet shown, comes
    // before the rectangles are read.
    return {name, window->grab().toImage(), textsIn(window)};
}

Shot shootOnScreen(const QString &name, QWidget *window, const QImage &screen)
{
    Shot shot{name, screen, {}};
    for (const auto &[what, box] : textsIn(window)) {
        const QRect global(window->mapToGlobal(box.topLeft()), box.size());
        // Another window over it (the picture beside the main window, a
        // dialog) hides it from this one's reader.
        const QWidget *top = QApplication::widgetAt(global.center());
        // widgetAt() gives null where none of the program's widgets lies, and such a text is left
        // out.
        if (top && top->window() == window)
            shot.texts.append({what, global});
    }
    return shot;
}

// The box must lie inside the image; faintTexts() clips it first.
double measuredContrast(const QImage &image, const QRect &box)
{
    QMap<QRgb, int> counts;
    // bottom() and right() are the last pixels inside the box, hence <=. Forcing alpha to opaque
    // counts pixels that differ only in alpha as one colour.
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb ground = 0;
    int most = -1;
    // Keys come in ascending order and the test is strict, so on a tie the lowest colour value
    // becomes the ground.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    // Taking the maximum passes over the blended edges of smoothed letters. A box of one flat
    // colour stays at 1 and is reported as faint.
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = qMax(best, platform::contrastRatio(QColor(ground), QColor(it.key())));
    return best;
}

// The count is added to, not reset, so the caller must set it before the call.
QStringList faintTexts(const QList<Shot> &shots, int &measured)
{
    QStringList faint;
    for (const Shot &shot : shots) {
        const qreal ratio = shot.image.devicePixelRatio();
        // A shot without texts counts as a failure, so that finding nothing cannot pass for good
        // contrast.
        if (shot.texts.isEmpty())
            faint << shot.name + QStringLiteral(": no text found");
        for (const auto &[what, box] : shot.texts) {
            // At a ratio of 1.5, a 40 by 10 box at (10, 20) becomes 60 by 15 at (15, 30).
            const QRect pixels((QPointF(box.topLeft()) * ratio).toPoint(), (QSizeF(box.size()) * ratio).toSize());
            // A box partly off the image is measured on what remains; one wholly outside is
            // skipped and not counted.
            const QRect inside = pixels & shot.image.rect();
            if (inside.isEmpty())
                continue;
            ++measured;
            const double contrast = measuredContrast(shot.image, inside);
            // The unrounded value is compared, so 4.497 fails although it prints as 4.50.
            if (contrast < 4.5)
                faint << QStringLiteral("%1: %2 (%3:1)").arg(shot.name, what).arg(contrast, 0, 'f', 2);
        }
    }
    return faint;
}
