#include "TestSupport.h"

#include "platform/application.h"
#include "platform/dialogs.h"
#include "shell/UTervalo.h"

#include <QDialog>
#include <QTest>

using namespace shell;

void ScriptedModalUi::message(const QString &caption, const QString &text)
{
    boxes.append({caption, text, false});
}

void ScriptedModalUi::error(const QString &caption, const QString &text)
{
    boxes.append({caption, text, true});
}

bool ScriptedModalUi::saveFile(platform::SaveDialog &dialog, QWidget *parent)
{
    Q_UNUSED(parent);
    ++saveDialogs;
    offeredNames.append(dialog.fileName);
    if (saveAnswers.isEmpty() || !saveAnswers.first().has_value()) {
        if (!saveAnswers.isEmpty())
            saveAnswers.removeFirst();
        return false;
    }
    dialog.fileName = dialog.withDefaultExtension(*saveAnswers.takeFirst());
    return true;
}

int ScriptedModalUi::execModal(QDialog *dialog)
{
    modalShown.append(dialog);
    if (onModal)
        onModal(dialog);
    dialog->hide();
    return QDialog::Rejected;
}

QStringList ScriptedModalUi::messages() const
{
    QStringList out;
    for (const Box &b : boxes)
        if (!b.error)
            out << b.text;
    return out;
}

QStringList ScriptedModalUi::errors() const
{
    QStringList out;
    for (const Box &b : boxes)
        if (b.error)
            out << b.text;
    return out;
}

void ScriptedModalUi::clear()
{
    boxes.clear();
    modalShown.clear();
    offeredNames.clear();
    saveDialogs = 0;
}

TervaloSession::TervaloSession()
{
    platform::Application::instance().setModalUi(&ui);
    CreateTervaloWindows();
}

TervaloSession::~TervaloSession()
{
    DestroyTervaloWindows();
    platform::Application::instance().setModalUi(nullptr);
}

void TypeKeys(QWidget *widget, const QString &text)
{
    for (QChar c : text)
        QTest::keyClick(widget, c.toLatin1());
}

void Click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}
