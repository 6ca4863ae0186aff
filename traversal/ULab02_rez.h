#pragma once

#include "platform/stringgrid.h"

#include <QDialog>
#include <QFrame>
#include <QToolButton>

// The modal window that shows a traversal's visiting order in one row.
class TfLab02rez : public QDialog {
    Q_OBJECT
public:
    explicit TfLab02rez(QWidget *parent = nullptr);

    platform::TStringGrid *StrGrid1;
    QFrame *Bevel1;
    QToolButton *sbClose;

    void sbCloseClick();
};

extern TfLab02rez *fLab02rez;
