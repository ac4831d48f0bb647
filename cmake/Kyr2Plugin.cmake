# kyr2_add_plugin(<module> SOURCES ... [LIBRARIES ...])
# A vessel plug-in: a shared library staged in Modules/ under the name the
# simulator looks for (<module>.dll on Windows, lib<module>.so in its Linux
# port, <module>.so for the headless host), built with the module framework
# against the vessel interface only.
function(kyr2_add_plugin module)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_library(${module} MODULE ${ARG_SOURCES})
  target_link_libraries(${module} PRIVATE kyr2_framework ${ARG_LIBRARIES} kyr2_sdk)
  set_target_properties(${module} PROPERTIES
    PREFIX "${KYR2_PLUGIN_PREFIX}"
    LIBRARY_OUTPUT_DIRECTORY ${KYR2_STAGE_DIR}/Modules)
  if(TARGET kyr2_stage)
    add_dependencies(kyr2_stage ${module})
  endif()
endfunction()
