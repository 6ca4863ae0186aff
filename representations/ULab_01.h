#pragma once

#include "platform/forms.h"

// Lab 1: storing a directed graph as an incidence matrix, an adjacency matrix
// or an adjacency list.
class TfLab01 : public platform::TForm {
    Q_OBJECT
public:
    explicit TfLab01(QWidget *parent = nullptr);
};

extern TfLab01 *fLab01;
