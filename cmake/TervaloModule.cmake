# A module that the program opens on first use (platform/Modules), so that
# start-up loads none of the libraries it links:
#
#   tervalo_module(tervalo_name a.cpp ../b.cpp)
#
# It lies in lib/tervalo/modules (a folder that needs no ldconfig), in the
# build tree as where it is installed, and exports only its entries. The
# folder that calls it links the module's libraries.
function(tervalo_module name)
  add_library(${name} MODULE ${ARGN})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib/tervalo/modules)
  install(TARGETS ${name} LIBRARY DESTINATION lib/tervalo/modules)
endfunction()
