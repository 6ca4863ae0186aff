# The include check and the folders' lists, proven on small trees written
# here, under WORK_DIR:
#   cmake -DCHECK=check_includes.cmake -DSOURCES_MODULE=TervaloSources.cmake
#         -DQTCORE_DIR=... -DWORK_DIR=... -P check_includes_test.cmake
# A sound tree passes; each case breaks it with one line and must fail with
# a message naming the files it concerns.
cmake_minimum_required(VERSION 3.25)

set(failures "")

# Three gui layers (left and right are peers) over two core ones.
set(tree "${WORK_DIR}/tree")
function(write_sound_tree)
  file(REMOVE_RECURSE "${tree}")
  file(WRITE "${tree}/layers.txt" "# a small tree\ngui  top\ngui  left right\ngui  bottom\ncore top\ncore bottom\n")
  file(WRITE "${tree}/bottom/Base.h" "#pragma once\n#include <QString>\n")
  file(WRITE "${tree}/bottom/Base.cpp" "#include \"bottom/Base.h\"\n")
  file(WRITE "${tree}/bottom/Widget.h" "#pragma once\n#include \"bottom/Base.h\"\n#include <QWidget>\n")
  file(WRITE "${tree}/top/Model.h" "#pragma once\n#include \"bottom/Base.h\"\n#include <QtCore/QList>\n")
  file(WRITE "${tree}/left/Window.h" "#pragma once\n#include \"bottom/Widget.h\"\n#include \"top/Model.h\"\n")
  file(WRITE "${tree}/left/Window.cpp" "#include \"left/Window.h\"\n#include \"left/Pane.h\"\n")
  file(WRITE "${tree}/left/Pane.h" "#pragma once\n#include \"bottom/Widget.h\"\n")
  file(WRITE "${tree}/right/Other.h" "#pragma once\n#include \"bottom/Widget.h\"\n")
  file(WRITE "${tree}/top/Shell.h" "#pragma once\n#include \"left/Window.h\"\n#include \"right/Other.h\"\n")
endfunction()
set(core_sources "bottom/Base.h,bottom/Base.cpp,top/Model.h")
set(gui_sources "bottom/Widget.h,left/Window.h,left/Window.cpp,left/Pane.h,right/Other.h,top/Shell.h")

# Runs the check on the tree; `expected` empty: it must pass, otherwise it
# must fail with every one of the texts in its output.
function(expect_check name expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -DLAYERS=${tree}/layers.txt
    "-DCORE_SOURCES=${core_sources}" "-DGUI_SOURCES=${gui_sources}" -DQTCORE_DIR=${QTCORE_DIR} -P ${CHECK}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  expect_outcome("${name}" "${status}" "${out}" "${expected}")
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

function(expect_outcome name status out expected)
  string(REGEX REPLACE "[ \t\r\n]+" " " flat "${out}")
  if(NOT expected)
    if(NOT status EQUAL 0)
      string(APPEND failures "${name}: fails on a sound tree:\n${out}\n")
    endif()
  elseif(status EQUAL 0)
    string(APPEND failures "${name}: passes, but should fail:\n${out}\n")
  else()
    foreach(text IN LISTS expected)
      string(REGEX REPLACE "[ \t]+" " " text "${text}")
      string(FIND "${flat}" "${text}" at)
      if(at EQUAL -1)
        string(APPEND failures "${name}: the message lacks \"${text}\":\n${out}\n")
      endif()
    endforeach()
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

write_sound_tree()
expect_check("sound tree" "")

# Each case: its name, a file of the tree, the line appended to it, and the
# texts the failure must hold, separated by "|".
set(cases
  "gui include upward|bottom/Widget.h|#include \"left/Window.h\"|bottom/Widget.h (gui bottom) includes left/Window.h, of the higher layer gui left right"
  "gui include two layers up|bottom/Widget.h|#include \"top/Shell.h\"|bottom/Widget.h (gui bottom) includes top/Shell.h, of the higher layer gui top"
  "core includes gui|bottom/Base.h|#include \"bottom/Widget.h\"|bottom/Base.h (core bottom) includes bottom/Widget.h, of the higher layer gui bottom"
  "core include upward|bottom/Base.cpp|#include \"top/Model.h\"|bottom/Base.cpp (core bottom) includes top/Model.h, of the higher layer core top"
  "peers|left/Pane.h|#  include \"right/Other.h\"|left/Pane.h includes right/Other.h: left/ and right/ are one layer"
  "core includes QtGui|top/Model.h|#include <QImage>|top/Model.h includes <QImage>, which is not QtCore"
  "unlisted file|right/Other.h|#include \"right/Hidden.h\"|right/Other.h includes \"right/Hidden.h\", which is no file of the build"
  "parts in a loop|left/Pane.h|#include \"left/Window.h\"|left/Pane and left/Window include each other")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(POP_FRONT fields name file line)
  write_sound_tree()
  file(APPEND "${tree}/${file}" "${line}\n")
  expect_check("${name}" "${fields}")
endforeach()

# A folder without a layer of its part, and an order that puts the core above a window.
write_sound_tree()
file(WRITE "${tree}/extra/Tool.h" "#pragma once\n")
set(saved "${gui_sources}")
set(gui_sources "${gui_sources},extra/Tool.h")
expect_check("folder without a layer" "extra/Tool.h is a gui file of extra/, which has no gui layer")
set(gui_sources "${saved}")
file(APPEND "${tree}/layers.txt" "gui  extra\n")
expect_check("gui below the core" "\"gui  extra\" puts a gui layer below the core")

# The folders' lists, in a scratch project configured with the module.
set(project "${WORK_DIR}/project")
function(write_sound_project)
  file(REMOVE_RECURSE "${project}")
  file(WRITE "${project}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)\nproject(Scratch NONE)\n"
    "include(${SOURCES_MODULE})\nadd_subdirectory(lab)\n"
    "get_property(core GLOBAL PROPERTY TERVALO_CORE_SOURCES)\nget_property(gui GLOBAL PROPERTY TERVALO_GUI_SOURCES)\n"
    "message(STATUS \"core=\${core} gui=\${gui}\")\n")
  file(WRITE "${project}/lab/CMakeLists.txt" "tervalo_sources(\n  CORE\n    Model.cpp Model.h\n  GUI\n    Window.cpp Window.h\n)\n")
  foreach(name Model.cpp Model.h Window.cpp Window.h)
    file(WRITE "${project}/lab/${name}" "\n")
  endforeach()
endfunction()
function(expect_configure name expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${project} -B ${project}/build
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  expect_outcome("${name}" "${status}" "${out}" "${expected}")
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

write_sound_project()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${project} -B ${project}/build RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out MATCHES "core=lab/Model.cpp;lab/Model.h gui=lab/Window.cpp;lab/Window.h")
  string(APPEND failures "sound project: the lists are not gathered by part:\n${out}\n")
endif()
write_sound_project()
file(WRITE "${project}/lab/Extra.cpp" "\n")
expect_configure("file in no list" "lab/CMakeLists.txt does not name the folder's files;Extra.cpp is in no list")
write_sound_project()
file(WRITE "${project}/lab/CMakeLists.txt" "tervalo_sources(CORE Model.cpp Model.h Window.h GUI Window.cpp Window.h)\n")
expect_configure("file named twice" "Window.h is named twice")
write_sound_project()
file(WRITE "${project}/lab/CMakeLists.txt" "tervalo_sources(CORE Model.cpp Model.h Ghost.h GUI Window.cpp Window.h)\n")
expect_configure("file that is not there" "Ghost.h is named under CORE but is no .cpp or .h file of lab/")

if(failures)
  message(FATAL_ERROR "The include check or the folders' lists misjudge a tree:\n${failures}")
endif()
message(STATUS "includes_check: the sound tree passes, every broken one fails naming its files")
