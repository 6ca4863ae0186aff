#include "representations/ULab_01.h"

TfLab01 *fLab01 = nullptr;

TfLab01::TfLab01(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("fLab01"));
    setWindowTitle(QStringLiteral("Lucrarea Nr.1"));
}
