# The layering of the sources, checked as a test:
#   cmake -DSOURCE_DIR=... -DCORE_SOURCES=a.cpp,b.h -DQTCORE_DIR=... -P check_includes.cmake
# 1. every core source includes only core headers, QtCore and the standard
#    library (no QtGui, no widget, no header of a higher layer);
# 2. no two parts include each other: a part is a header and its source
#    (platform/dialogs.h and platform/dialogs.cpp), so A.cpp including B.h
#    while B.cpp includes A.h is a loop too.
cmake_minimum_required(VERSION 3.25)

set(failures "")
string(REPLACE "," ";" CORE_SOURCES "${CORE_SOURCES}")

function(includes_of file out_quoted out_angled)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  set(quoted "")
  set(angled "")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      list(APPEND quoted "${CMAKE_MATCH_1}")
    elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
      list(APPEND angled "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${out_quoted} "${quoted}" PARENT_SCOPE)
  set(${out_angled} "${angled}" PARENT_SCOPE)
endfunction()

# 1. The core.
foreach(source IN LISTS CORE_SOURCES)
  includes_of("${SOURCE_DIR}/${source}" quoted angled)
  foreach(header IN LISTS quoted)
    if(NOT header IN_LIST CORE_SOURCES)
      string(APPEND failures "${source} includes \"${header}\", which is not a core header\n")
    endif()
  endforeach()
  foreach(header IN LISTS angled)
    string(REGEX REPLACE "^QtCore/" "" name "${header}")
    if(name MATCHES "^Q" AND NOT EXISTS "${QTCORE_DIR}/${name}")
      string(APPEND failures "${source} includes <${header}>, which is not QtCore\n")
    endif()
  endforeach()
endforeach()

# 2. Parts that include each other.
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
set(edges "")
foreach(source IN LISTS sources)
  string(REGEX REPLACE "\\.(cpp|h)$" "" part "${source}")
  includes_of("${SOURCE_DIR}/${source}" quoted angled)
  foreach(header IN LISTS quoted)
    string(REGEX REPLACE "\\.(cpp|h)$" "" other "${header}")
    if(NOT other STREQUAL part)
      list(APPEND edges "${part}>${other}")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES edges)
foreach(edge IN LISTS edges)
  string(REPLACE ">" ";" ends "${edge}")
  list(GET ends 0 from)
  list(GET ends 1 to)
  if("${to}>${from}" IN_LIST edges AND from STRLESS to)
    string(APPEND failures "${from} and ${to} include each other\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "Includes that break the layers:\n${failures}")
endif()
list(LENGTH CORE_SOURCES core_count)
list(LENGTH sources all_count)
message(STATUS "includes: ${core_count} core files on QtCore alone; no two of ${all_count} parts include each other")
