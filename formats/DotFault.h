#pragma once

#include <QByteArray>
#include <QtGlobal>

// Why Graphviz's parser gave no graph for a DOT text: what the Graphviz
// module answers, and the picture layer words as a message. QtCore only.
namespace formats {

struct DotFault {
    enum class Kind : quint8 {
        None,
        TooLarge, // past the limit of a file
        NotText,  // a NUL byte: cgraph reads a C string
        TooDeep,  // brackets or braces nested past what the parser is handed
        Syntax,   // cgraph's own message, in `detail`
        Empty,    // no graph in the text
    };
    Kind kind = Kind::None;
    int line = 0; // where cgraph names one, from 1
    QByteArray detail;
};

// The most bytes a DOT text may have: a file's limit.
constexpr qsizetype kMaxDotBytes = 512 * 1024;
// The deepest nesting of { [ ( < handed to cgraph; a lab's graph needs two or three.
constexpr int kMaxDotDepth = 100;

} // namespace formats
