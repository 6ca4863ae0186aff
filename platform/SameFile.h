#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Telling whether an output of a run would land on one of its inputs, or on
// another output, before anything is written.
namespace platform {

// Whether the two paths name one file: the same file through any link (hard
// or symbolic), or, where neither exists yet, the same place once the links
// on the way are followed.
bool isSameFile(const QString &a, const QString &b);

// The first of `others` that is the same file as `path`.
std::optional<QString> sameFileAmong(const QString &path, const QStringList &others);

} // namespace platform
