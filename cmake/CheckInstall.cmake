# Installs the build into a scratch prefix and checks what a player gets:
# the installed program carries no debug information, while the build's own
# keeps it for debugging. Run by CTest:
#   cmake -DBUILD_DIR=<build> -DREADELF=<readelf> -P cmake/CheckInstall.cmake
set(prefix "${BUILD_DIR}/install-check")
file(REMOVE_RECURSE "${prefix}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
  RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${installed})")
endif()
execute_process(COMMAND "${READELF}" -S --wide "${prefix}/bin/tarnwick" OUTPUT_VARIABLE installedSections)
execute_process(COMMAND "${READELF}" -S --wide "${BUILD_DIR}/tarnwick" OUTPUT_VARIABLE builtSections)
file(REMOVE_RECURSE "${prefix}")
if(installedSections STREQUAL "")
  message(FATAL_ERROR "no installed program at ${prefix}/bin/tarnwick")
endif()
if(installedSections MATCHES "\\.debug_")
  message(FATAL_ERROR "the installed program carries debug information")
endif()
if(NOT builtSections MATCHES "\\.debug_info")
  message(FATAL_ERROR "the program in the build tree lost its debug information")
endif()
