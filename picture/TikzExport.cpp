/*
 * Writes a laid-out graph picture as LaTeX source, and packs an exercise's graph into the bytes
 * and notes of an export. Small helpers turn numbers, points, text, styles and curves into byte
 * strings, which tikzText joins in order: comment lines, style definitions, vertices, then edges.
 * Vertices must come first, because an edge without a route refers to them by node name. Picture
 * and layout are matched by index alone, so both must list vertices and edges in the same order.
 * graphFile is the outer path: it asks the formats code for text first and turns to tikzOfInput,
 * which runs a fresh layout, when none comes back.
 */
#include "picture/TikzExport.h"

#include "exercise/ExerciseInput.h"
#include "picture/LabPictures.h"

#include <QCoreApplication>

namespace picture {

namespace {

// TeX points in a centimetre: the layout's points become centimetres, with
// y growing upwards as TikZ counts it.
constexpr double kPointsPerCm = 72.27 / 2.54;

// Two decimals in the C locale: the point stays a point whatever the user's language, since a
// comma would split a TikZ coordinate.
QByteArray number(double value)
{
    // A tiny negative such as -0.004 rounds to "-0.00", hence the replacement below.
    QByteArray text = QByteArray::number(value, 'f', 2);
    if (text == "-0.00")
        text = "0.00";
    return text;
}

// Measures from the bottom left corner of the bounds, turning y over. With left 10 and bottom 100,
// the point (38.45, 43.09) becomes (1.00,2.00).
QByteArray at(QPointF p, const Layout &layout)
{
    return '(' + number((p.x() - layout.bounds.left()) / kPointsPerCm) + ',' +
           number((layout.bounds.bottom() - p.y()) / kPointsPerCm) + ')';
}

// A name or a label as LaTeX text: its special characters as themselves.
QByteArray latexText(const QString &text)
{
    QByteArray out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            out += "\\textbackslash{}";
            break;
        case '{':
        case '}':
        case '#':
        case '$':
        case '%':
        case '&':
        case '_':
            // A backslash in front is enough for these, so "a_1" becomes "a\_1". The backslash,
            // tilde and caret need named commands, as "\\" breaks a line and "\~" and "\^" are
            // accents.
            out += '\\' + QByteArray(1, char(c.unicode()));
            break;
        case '~':
            out += "\\textasciitilde{}";
            break;
        case '^':
            out += "\\textasciicircum{}";
            break;
        case '\n':
        case '\r':
        case '\t':
            // A line break would end the "% " comment that holds the title, and the rest would be
            // typeset.
            out += ' ';
            break;
        default:
            out += QString(c).toUtf8();
        }
    }
    return out;
}

// Must be true whenever vertexStyle or edgeStyle would name a mark's style, since styles() defines
// those only then. A new mark has to be added here too, or LaTeX stops at an unknown key.
bool hasMarks(const Picture &picture)
{
    for (const Vertex &v : picture.vertices)
        if (!v.badge.isEmpty() || v.visited || v.waiting || v.current || v.faded)
            return true;
    for (const Edge &e : picture.edges)
        if (e.style != EdgeStyle::Normal)
            return true;
    return false;
}

// The styles, the marks' ones only where the picture has marks. Grey and
// dashes, as the printed picture has them, so that a black and white copy
// of the report tells them apart.
QByteArray styles(const Picture &picture, const Layout &layout)
{
    // All vertices share one style, so the largest node sets the size for the whole picture.
    double diameter = 0;
    for (const Layout::Node &node : layout.nodes)
        diameter = qMax(diameter, qMax(node.size.width(), node.size.height()));
    if (diameter <= 0)
        diameter = 20;
    QByteArray out = "  vertex/.style={circle, draw, inner sep=0pt, minimum size=" + number(diameter / kPointsPerCm) +
                     "cm, font=\\small},\n"
                     "  edge/.style={draw},\n"
                     "  arc/.style={draw, >=stealth},\n"
                     "  arc label/.style={font=\\footnotesize, fill=white, inner sep=1pt}";
    if (hasMarks(picture))
        out += ",\n"
               "  visited/.style={fill=black!15},\n"
               "  waiting/.style={double},\n"
               "  current/.style={fill=black!35, very thick},\n"
               "  faded/.style={draw=black!40, text=black!40},\n"
               "  order/.style={font=\\scriptsize, inner sep=1pt},\n"
               "  tree edge/.style={very thick},\n"
               "  removed edge/.style={dashed, draw=black!40},\n"
               "  current edge/.style={very thick, draw=black!70}";
    return out + '\n';
}

// The order of the names matters: TikZ lets a later option win, so the darker fill of "current"
// replaces that of "visited".
QByteArray vertexStyle(const Vertex &v)
{
    QByteArray style = "vertex";
    // A badge alone also gives the visited fill.
    if (v.visited || !v.badge.isEmpty())
        style += ", visited";
    if (v.waiting)
        style += ", waiting";
    if (v.current)
        style += ", current";
    if (v.faded)
        style += ", faded";
    if (!v.badge.isEmpty())
        style += ", label={[order]north east:" + latexText(v.badge) + '}';
    return style;
}

QByteArray edgeStyle(const Edge &e)
{
    QByteArray style = e.directed ? "arc" : "edge";
    switch (e.style) {
    case EdgeStyle::Normal:
        break;
    case EdgeStyle::Followed:
        style += ", tree edge";
        break;
    case EdgeStyle::Faint:
        style += ", removed edge";
        break;
    case EdgeStyle::Current:
        style += ", current edge";
        break;
    }
    return style;
}

// The edge along Graphviz's curve, to the arrow's tip where it has one.
QByteArray edgePath(const Layout::Spline &s, const Layout &layout)
{
    QByteArray path;
    if (s.hasArrowAtFrom)
        path += at(s.arrowAtFrom, layout) + " -- ";
    // Needs at least one point; tikzText handles an empty route before calling.
    path += at(s.points.first(), layout);
    // After the first point, each cubic piece takes two controls and an end. Seven points give two
    // pieces: k = 1 uses points 1 to 3, k = 4 uses 4 to 6.
    for (qsizetype k = 1; k + 2 < s.points.size(); k += 3)
        path += " .. controls " + at(s.points[k], layout) + " and " + at(s.points[k + 1], layout) + " .. " +
                at(s.points[k + 2], layout);
    if (s.hasArrowAtTo)
        path += " -- " + at(s.arrowAtTo, layout);
    return path;
}

} // namespace

QByteArray tikzText(const Picture &picture, const Layout &layout, const QString &title)
{
    QByteArray out = "% " + latexText(title) + '\n';
    out += "% " +
           QCoreApplication::translate("picture::TikzExport",
                                       "Scris de Tervalo. In raport: \\usepackage{tikz} in preambul si "
                                       "\\input{FISIER} unde sta desenul; nu cere nicio biblioteca TikZ. Un "
                                       "desen mai lat decit pagina: \\resizebox{\\linewidth}{!}{\\input{FISIER}}.")
               .toUtf8() +
           '\n';
    out += "\\begin{tikzpicture}[\n" + styles(picture, layout) + "]\n";
    // Nodes are named by index (v0, v1, ...), so no character in a vertex's own name can upset a
    // reference to it. Stopping at the shorter list keeps both lookups in range.
    for (qsizetype i = 0; i < picture.vertices.size() && i < layout.nodes.size(); ++i)
        out += "\\node[" + vertexStyle(picture.vertices[i]) + "] (v" + QByteArray::number(i) + ") at " +
               at(layout.nodes[i].centre, layout) + " {" + latexText(picture.vertices[i].name) + "};\n";
    for (qsizetype k = 0; k < picture.edges.size() && k < layout.edges.size(); ++k) {
        const Layout::Spline &s = layout.edges[k];
        const Edge &e = picture.edges[k];
        if (!isValidVertex(picture, e.from) || !isValidVertex(picture, e.to))
            continue;
        QByteArray style = edgeStyle(e);
        if (s.points.isEmpty()) {
            // No route from Graphviz: a straight line between the circles.
            const QByteArray a = "(v" + QByteArray::number(e.from) + ')', b = "(v" + QByteArray::number(e.to) + ')';
            style += e.directed ? ", ->" : ", -";
            // Naming the nodes rather than points lets TikZ end the line at the circles' borders.
            // A line from a vertex to itself would have no length, hence the loop.
            out += "\\draw[" + style + "] " + a + (e.from == e.to ? " to[loop above] " : " -- ") + b + ";\n";
            continue;
        }
        // "->" puts the tip at the path's end and "<-" at its start, where
        // the path begins at the tip that points back at the first end.
        if (s.hasArrowAtFrom && s.hasArrowAtTo)
            style += ", <->";
        else if (s.hasArrowAtTo)
            style += ", ->";
        else if (s.hasArrowAtFrom)
            style += ", <-";
        else
            style += ", -";
        out += "\\draw[" + style + "] " + edgePath(s, layout) + ";\n";
        // Written after its edge, so the label's white background covers the curve beneath it.
        if (!e.label.isEmpty() && s.hasLabel)
            out += "\\node[arc label] at " + at(s.labelCentre, layout) + " {" + latexText(e.label) + "};\n";
    }
    out += "\\end{tikzpicture}\n";
    return out;
}

QByteArray tikzOfInput(const exercise::Input &input, const exercise::Run &shown)
{
    const LabPicture lab = exercisePicture(input, shown);
    if (!input.entered)
        return {};
    const Layout layout = GraphvizLayout::layout(lab.picture);
    return tikzText(lab.picture, layout, exercise::headingOf(input.lab).title);
}

GraphFile graphFile(const exercise::Input &input, const exercise::Run &shown, formats::ExportFormat format)
{
    GraphFile file;
    file.graph = formats::graphOfInput(input);
    // Nothing entered yet: bytes and notes stay empty, and the caller can tell from
    // graph.notEntered.
    if (file.graph.notEntered)
        return file;
    const std::optional<QByteArray> text = formats::textOf(file.graph.graph, format);
    // Only a missing value leads to TikZ; a text that is present but empty is kept as it is.
    file.bytes = text ? *text : tikzOfInput(input, shown);
    if (!file.graph.skipped.isEmpty())
        file.notes << QCoreApplication::translate("picture::TikzExport",
                                                  "Celulele care nu numesc un virf au fost lasate deoparte, ca in "
                                                  "desen (%1):")
                          .arg(file.graph.skipped.size())
                   << file.graph.skipped;
    // Only these two formats replace names by numbers, so others get no note about it even where
    // renumbering() has something to report.
    const bool numbered = format == formats::ExportFormat::EdgeList || format == formats::ExportFormat::Matrix;
    if (const QString moved = formats::renumbering(file.graph.graph); numbered && !moved.isEmpty())
        file.notes << QCoreApplication::translate("picture::TikzExport",
                                                  "Formatul numeroteaza virfurile de la 1 la %1: %2.")
                          .arg(file.graph.graph.names.size())
                          .arg(moved);
    return file;
}

} // namespace picture
