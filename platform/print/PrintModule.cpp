// Qt Svg and Qt Print Support in a module of their own, which the program
// opens with the first SVG drawing or the first print: start-up loads
// neither. Only the entries below are exported.
#include <QDialog>
#include <QIODevice>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>
#include <functional>

extern "C" Q_DECL_EXPORT bool tervaloPaintSvg(QIODevice *out, const QSize &size, const QString &title,
                                              const std::function<void(QPainter &)> &paint)
{
    QSvgGenerator svg;
    svg.setOutputDevice(out);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(title);
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    paint(painter);
    painter.end();
    return true;
}

extern "C" Q_DECL_EXPORT void tervaloPrint(const QPageSize &pageSize, const QMarginsF &marginsMm,
                                           const QString &docName, const QString &fileName, QWidget *parent,
                                           const std::function<void(QDialog *)> &execModal,
                                           const std::function<void(QPagedPaintDevice &)> &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(pageSize);
    printer.setPageMargins(marginsMm, QPageLayout::Millimeter);
    printer.setDocName(docName);
    printer.setOutputFileName(fileName);
    // The file name only fills in "Print to file": a printer stays the
    // default choice where there is one.
    printer.setOutputFormat(QPrinter::NativeFormat);
    QPrintDialog dialog(&printer, parent);
    execModal(&dialog);
    if (dialog.result() != QDialog::Accepted)
        return;
    paint(printer);
}
