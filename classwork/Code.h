#pragma once

#include "exercise/LabKind.h"
#include "exercise/LabKinds.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

// Exercise codes: "L2-7Q4KD" stands for one graph of one lab, the same on
// every machine. "L", the lab (1 to 4), "-", then five characters: four hold
// the size and the seed, the fifth is a check character, so that a mistyped
// code is refused instead of giving another student's graph. QtCore only.
namespace classwork {

// The numbers of the first and the last lab, as the registry lists them.
inline const int kFirstLab = exercise::labKinds().first()->number();
inline const int kLastLab = exercise::labKinds().last()->number();
// Seeds run from 0 to kSeedCount - 1 for every lab and size.
constexpr quint32 kSeedCount = 28860;
// The five characters after "L2-".
constexpr int kBodyLength = 5;

struct Code {
    int lab = 0;
    // The number of vertices.
    int size = 0;
    quint32 seed = 0;
    bool operator==(const Code &) const = default;
};

// The sizes a lab's codes may hold (numbers of vertices), and the one a new
// exercise gets unless another is asked for: a run fits one picture and one
// page.
using SizeRange = exercise::SizeRange;
// Zeros for a lab that does not exist.
SizeRange sizeRange(int lab);

// The 31 characters of a code's body: the digits 2 to 9 and the capital
// letters without I, L and O, which are read as 1 and 0 by mistake.
QStringView codeAlphabet();

// Why the code cannot be written ("" when it can): a lab outside 1 to 4, a
// size outside the lab's range, a seed of kSeedCount or more.
QString codeProblem(const Code &code);
// "L2-7Q4KD"; "" for a code that cannot be written.
QString formatCode(const Code &code);

// A typed code, or the sentence saying why it cannot be read.
struct CodeReading {
    Code code;
    QString problem;
    bool ok() const { return problem.isEmpty(); }
};
// Blanks around the code are ignored, letters may be small, and the dash may
// be left out ("l2 7q4kd" is not read, "  l27q4kd " is).
CodeReading readCode(QStringView text);

} // namespace classwork
