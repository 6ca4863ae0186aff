#pragma once

#include "exercise/Exercise.h"
#include "exercise/ExerciseInput.h"
#include "platform/Dialogs.h"
#include "platform/DigitKeys.h"
#include "platform/Forms.h"
#include "platform/GridHistory.h"
#include "platform/StringGrid.h"

#include <QStringList>

namespace representations {

class Lab01Exercise;

// Lab 1: storing a directed graph as an incidence matrix, an adjacency matrix
// or an adjacency list. The student gives the counts, chooses the method, types
// the graph in its grid and views it in the other two; the list can be saved.
class TfLab01 : public platform::TForm {
    Q_OBJECT
public:
    // The grids' key filter reads `digitKeys` at every key.
    explicit TfLab01(const platform::DigitSet &digitKeys, QWidget *parent = nullptr);

    QGroupBox *GroupBox1;
    QRadioButton *rbMatInc, *rbMatAd, *rbListAd;
    QGroupBox *GroupBox2;
    QLabel *Label1;
    QLineEdit *eVirf;
    QLabel *Label2;
    QLineEdit *eArc;
    QPushButton *BitBtn1;
    // StrGrid1 shows from the start; StrGrid2 and StrGrid3 are built when
    // first shown or asked for.
    platform::LazyGrid StrGrid1{[this] { createGrid(StrGrid1); }}, StrGrid2{[this] { createGrid(StrGrid2); }};
    QLabel *Label3, *Label4;
    platform::LazyGrid StrGrid3{[this] { createGrid(StrGrid3); }};
    // The work panel, hidden until "OK", and its controls: built when it is
    // first shown or anything asks for one of them.
    template <class T> using WorkControl = platform::FirstNeed<T>;
    WorkControl<QFrame> Panel2{workPanel()};
    WorkControl<QPushButton> btnMatAd{workPanel()}, btnListAd{workPanel()}, btnMatInc{workPanel()},
        BitBtn2{workPanel()};
    WorkControl<QLabel> Label5{workPanel()}, lbMetoda{workPanel()};
    WorkControl<QFrame> Bevel1{workPanel()};
    QFrame *Panel3;
    QLabel *Label7, *Label8, *Label9;
    WorkControl<QToolButton> spSave{workPanel()};
    QStringList Mem; // the lines of the last save
    WorkControl<QLabel> Label10{workPanel()}, Label11{workPanel()};
    WorkControl<QFrame> Bevel2{workPanel()};
    platform::SaveDialog SaveDlg;
    QLabel *Label12, *Label6, *Label13;
    // The grids' changes between "OK" and "Din nou...", to undo and redo.
    platform::GridHistory *History;

    void BitBtn1Click();
    void btnMatAdClick();
    void btnListAdClick();
    void btnMatIncClick();
    void BitBtn2Click();
    void spSaveClick();
    void StrGrid3KeyPress(QObject *sender, QChar &key);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class Lab01Exercise;

    void createGrid(platform::LazyGrid &slot);
    std::function<void()> workPanel()
    {
        return [this] { createWorkPanel(); };
    }
    // A grid's cells; one not built yet holds those it is built with.
    platform::CellGrid cellsOf(const platform::LazyGrid &grid) const;
    void createInputControls();
    void createWorkPanel();
    void createTitlePanel();
    void createHistory();
    void createIncidenceValues();
    void setTabOrder();
    void connectHandlers();

    void SetUpIncidenceGrid();
    void SetUpAdjacencyGrid();
    void SetUpListGrid();

    void ShowIncidenceGrid();
    void ShowAdjacencyGrid();
    void ShowListGrid();
    void IncidenceToAdjacency();
    void ListToAdjacency();
    void AdjacencyToIncidence();
    void ListToIncidence();
    void IncidenceToList();
    void AdjacencyToList();

    void showOnlyGrid(platform::TStringGrid *grid);
    void showIncidenceMenu(const QModelIndex &cell, const QPoint &globalAt);
    void writeIncidence(const QModelIndex &cell, const QString &text);
    int shownGrid() const;
    void showGridAgain(int index);
    void showWorkView(bool work);
    exercise::Method chosenMethod() const;
    // Beside the grids: the grid on view, the view, the method and the counts.
    QVariant savedView() const;
    void restoreView(const QVariant &view);

    const platform::DigitSet &m_digitKeys;
    Lab01Exercise *m_exercise;
};

extern TfLab01 *fLab01;

// Lab 1 as the rest of the program sees it: the counts as typed, the chosen
// method, the grid on view and the three grids.
class Lab01Exercise : public exercise::Exercise {
    Q_OBJECT
public:
    explicit Lab01Exercise(TfLab01 *window);

    exercise::Input input() const override;
    exercise::Run lastRun() const override { return {}; }
    void setInput(const exercise::Input &input) override;
    platform::GridHistory *history() const override;

    // What the undo history keeps of the window beside its grids.
    static QVariant viewOf(const exercise::Representations &r, bool workView);

private:
    void watch();

    TfLab01 *m_lab;
    exercise::Input m_coded; // the input that came with a code
};

} // namespace representations
