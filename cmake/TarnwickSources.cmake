# Source sets are collected by folder so that a new file needs no edit here.
# The core is every source under src/ outside app/, ui/, platform/, any views/
# folder and art/render/ (the Qt drawing half of the artwork code).

set(TARNWICK_NON_CORE_REGEX "/src/(app|ui|platform)/|/views/|/src/art/render/")

function(tarnwick_collect_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(tarnwick_collect_core_sources out)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
  list(FILTER found EXCLUDE REGEX "${TARNWICK_NON_CORE_REGEX}")
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(tarnwick_collect_ui_sources out)
  file(GLOB_RECURSE ui CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/src/ui/*.cpp ${CMAKE_SOURCE_DIR}/src/ui/*.h)
  file(GLOB_RECURSE views CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/src/*/views/*.cpp ${CMAKE_SOURCE_DIR}/src/*/views/*.h
    ${CMAKE_SOURCE_DIR}/src/*/*/views/*.cpp ${CMAKE_SOURCE_DIR}/src/*/*/views/*.h
    ${CMAKE_SOURCE_DIR}/src/art/render/*.cpp ${CMAKE_SOURCE_DIR}/src/art/render/*.h)
  list(APPEND ui ${views})
  list(REMOVE_DUPLICATES ui)
  if(NOT ui)
    # An empty static library is not allowed; keep one translation unit.
    set(ui ${CMAKE_SOURCE_DIR}/src/ui/UiLibrary.cpp)
  endif()
  set(${out} ${ui} PARENT_SCOPE)
endfunction()
