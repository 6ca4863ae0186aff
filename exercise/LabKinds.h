#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// The registry: the one place that lists the labs, in their order.
namespace exercise {

enum class Lab : quint8;
class LabKind;

// Every lab's kind, lab 1's first.
const QList<const LabKind *> &labKinds();
// The kind of a lab that exists.
const LabKind &kindOf(Lab lab);
// The kind of the lab numbered so; null for a number that names none.
const LabKind *findKind(int number);
// The lab that a fresh input is of, and a command without one works in.
const LabKind &defaultKind();
Lab defaultLab();
// The first lab, whose window is in front when nothing says otherwise.
Lab firstLab();

// The labs' numbers in order: every lab's, or those of the labs with steps.
QList<int> labNumbers();
QList<int> numbersWithSteps();
// Numbers as a message lists them, so that its words do not count the labs:
// all of them ("1, 2, 3 si 4") or any one of them ("1, 2, 3 sau 4").
QString allOf(const QList<int> &numbers);
QString oneOf(const QList<int> &numbers);

} // namespace exercise
