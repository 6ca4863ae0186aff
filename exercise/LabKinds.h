#pragma once

#include <QList>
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

} // namespace exercise
