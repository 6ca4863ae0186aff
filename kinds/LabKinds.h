#pragma once

#include <QList>
#include <QtGlobal>

namespace exercise {
enum class Lab : quint8;
}

// The registry: the one place that lists the labs, in their order.
namespace kinds {

class LabKind;

// Every lab's kind, lab 1's first.
const QList<const LabKind *> &labKinds();
// The kind of a lab that exists.
const LabKind &kindOf(exercise::Lab lab);
// The kind of the lab numbered so; null for a number that names none.
const LabKind *findKind(int number);
// The lab that a fresh input is of, and a command without one works in.
const LabKind &defaultKind();
exercise::Lab defaultLab();
// The first lab, whose window is in front when nothing says otherwise.
exercise::Lab firstLab();

} // namespace kinds
