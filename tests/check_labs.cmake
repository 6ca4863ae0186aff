# The labs are named in one place: outside a lab's own window, its kind and
# the registry, no product source names a lab's enumerator; the rest asks
# the lab's kind. Checked as a test:
#   cmake -DSOURCE_DIR=... -P check_labs.cmake
# and the check itself, on a planted name in a scratch folder:
#   cmake -DSCRATCH_DIR=... -P check_labs.cmake
cmake_minimum_required(VERSION 3.25)

set(folders adjlist classwork exercise formats picture platform report representations shell spanning traversal)
# The kinds and the registry, and each lab's own window.
set(allowed_regex "^(exercise/[A-Za-z]*Kinds?\\.(cpp|h)|representations/ULab_01\\.cpp|traversal/ULab_0[23]\\.cpp|spanning/ULab_04\\.cpp)$")
set(pattern "(^|[^A-Za-z0-9_])Lab::[A-Za-z]")

# The lines of the sources under `root` that name a lab, as "file:line: text".
function(lab_names root out)
  set(found "")
  foreach(folder IN LISTS folders)
    file(GLOB sources RELATIVE "${root}" "${root}/${folder}/*.cpp" "${root}/${folder}/*.h")
    foreach(source IN LISTS sources)
      if(source MATCHES "${allowed_regex}")
        continue()
      endif()
      file(STRINGS "${root}/${source}" lines REGEX "${pattern}")
      foreach(line IN LISTS lines)
        string(REGEX REPLACE "//.*$" "" code "${line}")
        if(code MATCHES "${pattern}")
          string(STRIP "${line}" shown)
          string(APPEND found "${source}: ${shown}\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

if(DEFINED SCRATCH_DIR)
  # A planted name outside the kinds must be caught, one in a kind passed.
  file(REMOVE_RECURSE "${SCRATCH_DIR}")
  file(MAKE_DIRECTORY "${SCRATCH_DIR}/picture" "${SCRATCH_DIR}/exercise")
  file(WRITE "${SCRATCH_DIR}/picture/View.cpp" "int f(Lab lab) { return lab == Lab::SpanningTree; }\n// Lab::DepthFirst in a comment\n")
  file(WRITE "${SCRATCH_DIR}/exercise/SpanningTreeKind.cpp" "Lab lab() const { return Lab::SpanningTree; }\n")
  lab_names("${SCRATCH_DIR}" found)
  if(NOT found STREQUAL "picture/View.cpp: int f(Lab lab) { return lab == Lab::SpanningTree; }\n")
    message(FATAL_ERROR "the check did not find exactly the planted name:\n${found}")
  endif()
  message(STATUS "the check finds a lab named outside the kinds")
  return()
endif()

lab_names("${SOURCE_DIR}" found)
if(found)
  message(FATAL_ERROR "These lines name a lab outside its window, its kind and the registry; ask the lab's kind "
                      "(exercise/LabKind.h) instead:\n${found}")
endif()
message(STATUS "no lab named outside its window, its kind and the registry")
