# Every colour is read from the palette: no product source but the palette's
# own spells one out. Checked as a test:
#   cmake -DSOURCE_DIR=... -P check_colours.cmake
# and the check itself, on planted literals written to a scratch folder:
#   cmake -DSCRATCH_DIR=... -P check_colours.cmake
cmake_minimum_required(VERSION 3.25)

# The palette alone: the glyphs too read their colours from it.
set(allowed platform/Palette.cpp)

set(global_colours "white|black|red|darkRed|green|darkGreen|blue|darkBlue|cyan|darkCyan|magenta|darkMagenta")
string(APPEND global_colours "|yellow|darkYellow|gray|darkGray|lightGray|transparent|color0|color1")
set(patterns
  "QColor[ \t]*[({][ \t]*[0-9\"'#]"                          # QColor(0, 0, 128), QColor{...}, QColor("#...")
  "QColor[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*[({][ \t]*[0-9\"']" # const QColor kNavy(0, 0, 128)
  "QColor::from[A-Za-z]+[ \t]*\\([ \t]*[0-9\"']"                 # QColor::fromRgb(1, 2, 3), fromString("...")
  "QColorConstants::"
  "Qt::(${global_colours})([^A-Za-z0-9_]|$)"
  "qRgba?[ \t]*\\([ \t]*[0-9]"                               # qRgb(255, 0, 0)
  "=[ \t]*0[xX][fF][fF][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F]([^0-9a-fA-FuU]|$)" # kInk = 0xff000000
  "#[0-9a-fA-F][0-9a-fA-F][0-9a-fA-F]([0-9a-fA-F][0-9a-fA-F][0-9a-fA-F]([0-9a-fA-F][0-9a-fA-F])?)?([^0-9A-Za-z_]|$)" # "#a00000"
  "(color|background)[ \t]*:[ \t]*[A-Za-z#]"                # style sheets: "color: red"
)

# The lines of `file` that spell out a colour, as "file:line: text".
function(colour_literals file name out)
  set(found "")
  # One list item a line: the characters that a CMake list reads as its own
  # (";" and the brackets) are stood in for first.
  file(READ "${file}" text)
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "[" "<open>" text "${text}")
  string(REPLACE "]" "<close>" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    # Comments say what a colour is for; only code paints.
    string(REGEX REPLACE "//.*$" "" code "${line}")
    foreach(pattern IN LISTS patterns)
      if(code MATCHES "${pattern}")
        string(STRIP "${line}" shown)
        string(REPLACE "<semicolon>" ";" shown "${shown}")
        string(APPEND found "${name}:${number}: ${shown}\n")
        break()
      endif()
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

if(DEFINED SCRATCH_DIR)
  # Each planted line must be caught, each clean one passed.
  set(planted
    "painter.setPen(Qt::black)"
    "painter.fillRect(r, Qt::white)"
    "image.fill(Qt::transparent)"
    "static const QColor kNavy(0, 0, 128)"
    "brush = QColor(255, 214, 102)"
    "const QColor c{1, 2, 3}"
    "QColor fill(\"#ffcc00\")"
    "auto c = QColor::fromRgb(10, 20, 30)"
    "auto c = QColorConstants::Svg::navy"
    "out << qRgb(255, 0, 0)"
    "inline constexpr unsigned kInk = 0xff000000"
    "label->setStyleSheet(QStringLiteral(\"color: #a00000\"))"
    "label->setStyleSheet(\"background: red\")")
  set(clean
    "painter.setPen(colours().ink)"
    "painter.setBrush(Qt::NoBrush)"
    "const QRgb c = line[x] | 0xff000000u"
    "out << qRgb(mix(qRed(a), qRed(b)), v, v)"
    "QColor fill = colours.paper"
    "label->setStyleSheet(QStringLiteral(\"color: %1\").arg(colours().problem.name()))"
    "#include <QColor>"
    "#endif"
    "#define ACE 1"
    "QPen pen(colours.ink) // was Qt::black")
  file(MAKE_DIRECTORY "${SCRATCH_DIR}")
  set(failures "")
  foreach(kind planted clean)
    foreach(line IN LISTS ${kind})
      file(WRITE "${SCRATCH_DIR}/planted.cpp" "${line}\n")
      colour_literals("${SCRATCH_DIR}/planted.cpp" planted.cpp found)
      if(kind STREQUAL "planted" AND found STREQUAL "")
        string(APPEND failures "not caught: ${line}\n")
      elseif(kind STREQUAL "clean" AND NOT found STREQUAL "")
        string(APPEND failures "caught, but no colour: ${line}\n")
      endif()
    endforeach()
  endforeach()
  if(failures)
    message(FATAL_ERROR "The colour check is wrong:\n${failures}")
  endif()
  return()
endif()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
  "${SOURCE_DIR}/platform/*.cpp" "${SOURCE_DIR}/platform/*.h"
  "${SOURCE_DIR}/shell/*.cpp" "${SOURCE_DIR}/shell/*.h"
  "${SOURCE_DIR}/adjlist/*.cpp" "${SOURCE_DIR}/adjlist/*.h"
  "${SOURCE_DIR}/traversal/*.cpp" "${SOURCE_DIR}/traversal/*.h"
  "${SOURCE_DIR}/representations/*.cpp" "${SOURCE_DIR}/representations/*.h"
  "${SOURCE_DIR}/spanning/*.cpp" "${SOURCE_DIR}/spanning/*.h"
  "${SOURCE_DIR}/picture/*.cpp" "${SOURCE_DIR}/picture/*.h"
  "${SOURCE_DIR}/report/*.cpp" "${SOURCE_DIR}/report/*.h"
  "${SOURCE_DIR}/exercise/*.cpp" "${SOURCE_DIR}/exercise/*.h"
  "${SOURCE_DIR}/classwork/*.cpp" "${SOURCE_DIR}/classwork/*.h")
set(failures "")
foreach(source IN LISTS sources)
  if(source IN_LIST allowed)
    continue()
  endif()
  colour_literals("${SOURCE_DIR}/${source}" "${source}" found)
  string(APPEND failures "${found}")
endforeach()
if(failures)
  message(FATAL_ERROR "Colours spelled out outside platform/Palette.cpp; name them there and read them from "
                      "platform::colours() or platform::printColours():\n${failures}")
endif()
