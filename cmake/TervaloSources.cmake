# Each source folder names its files in a CMakeLists.txt of its own:
#
#   tervalo_sources(
#     CORE    a.cpp a.h     # tervalo_core: QtCore only, linked alone by the fuzz targets
#     GUI     b.cpp b.h     # tervalo_gui: the windows and widgets over the core
#     PROGRAM main.cpp)     # the program alone
#
# Every .cpp and .h of the folder must be named exactly once, and every name
# must be a file there: a new file fails the configure step, naming itself,
# until it is put in one list, instead of landing in a library unseen. The
# glob is rechecked at each build, so adding a file is noticed there too.
# The names gather, relative to the source root, in the global properties
# TERVALO_CORE_SOURCES, TERVALO_GUI_SOURCES and TERVALO_PROGRAM_SOURCES.
function(tervalo_sources)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "CORE;GUI;PROGRAM")
  file(RELATIVE_PATH folder "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  set(where "${folder}/CMakeLists.txt")
  set(problems "")
  if(arg_UNPARSED_ARGUMENTS)
    string(APPEND problems "  ${arg_UNPARSED_ARGUMENTS}: not under CORE, GUI or PROGRAM\n")
  endif()
  file(GLOB present CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}"
    "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  set(named "")
  foreach(kind CORE GUI PROGRAM)
    foreach(name IN LISTS arg_${kind})
      if(name IN_LIST named)
        string(APPEND problems "  ${name} is named twice\n")
      elseif(NOT name IN_LIST present)
        string(APPEND problems "  ${name} is named under ${kind} but is no .cpp or .h file of ${folder}/\n")
      endif()
      list(APPEND named "${name}")
    endforeach()
  endforeach()
  foreach(name IN LISTS present)
    if(NOT name IN_LIST named)
      string(APPEND problems "  ${name} is in no list: add it under CORE (QtCore only) or GUI\n")
    endif()
  endforeach()
  if(problems)
    message(FATAL_ERROR "${where} does not name the folder's files:\n${problems}")
  endif()
  foreach(kind CORE GUI PROGRAM)
    list(TRANSFORM arg_${kind} PREPEND "${folder}/")
    set_property(GLOBAL APPEND PROPERTY TERVALO_${kind}_SOURCES ${arg_${kind}})
  endforeach()
endfunction()
