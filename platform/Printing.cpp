/*
 * Forwards SVG drawing and printing to functions looked up by name in a separately loaded module,
 * so that this code refers to them only through function pointers. A lookup that fails ends in an
 * exception before anything is drawn.
 */
#include "platform/Printing.h"

#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/ModalUi.h"
#include "platform/Modules.h"

#include <QCoreApplication>
#include <QDialog>

namespace platform {

namespace {

using SvgEntry = bool (*)(QIODevice *, const QSize &, const QString &, const std::function<void(QPainter &)> &);
using PrintEntry = void (*)(const QPageSize &, const QMarginsF &, const QString &, const QString &, QWidget *,
                            const std::function<void(QDialog *)> &, const std::function<void(QPagedPaintDevice &)> &);

template <class Entry> Entry printEntry(const char *name)
{
    // The cast is unchecked: `Entry` has to match the signature of the module's function, or the
    // call is undefined behaviour.
    auto entry = reinterpret_cast<Entry>(moduleEntry("tervalo_print", name));
    if (!entry)
        throw Exception(QCoreApplication::translate("platform::printing",
                                                    "Modulul de imprimare al programului nu poate fi incarcat."));
    return entry;
}

} // namespace

bool paintSvg(QIODevice *out, const QSize &size, const QString &title, const std::function<void(QPainter &)> &paint)
{
    return printEntry<SvgEntry>("tervaloPaintSvg")(out, size, title, paint);
}

void printPages(const QPageSize &pageSize, const QMarginsF &marginsMm, const QString &docName, const QString &fileName,
                QWidget *parent, const std::function<void(QPagedPaintDevice &)> &paint)
{
    // The module gets a callback for running its dialog, so it needs no knowledge of Application
    // or its modal seam.
    printEntry<PrintEntry>("tervaloPrint")(
        pageSize, marginsMm, docName, fileName, parent,
        [](QDialog *dialog) { Application::instance().modal().execModal(dialog); }, paint);
}

} // namespace platform
