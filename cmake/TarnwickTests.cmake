# One GoogleTest executable per area: tests/<area>/... becomes
# tarnwick_tests_<area>, labelled <area> in CTest. Areas whose tests need Qt
# (tests/platform, tests/ui, tests/app and any views/ folder) link the Qt
# libraries and are left out of core-only builds.
#
# tests/common/AllocationCounter.cpp replaces the global allocation functions;
# only the areas listed here (and the benchmarks) link it, since a replaced
# operator new in every program upsets the sanitizers' own bookkeeping of
# memory that libraries allocate.
set(TARNWICK_ALLOCATION_COUNTED_AREAS classic model)

function(tarnwick_add_test_suites)
  file(GLOB areas LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/*)
  foreach(area ${areas})
    if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/${area})
      continue()
    endif()
    if(area STREQUAL "fixtures" OR area STREQUAL "common")
      continue()
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${area}/*.cpp)
    if(NOT sources)
      continue()
    endif()
    set(needs_qt OFF)
    if(area MATCHES "^(platform|ui|app)$")
      set(needs_qt ON)
    endif()
    set(qt_sources ${sources})
    list(FILTER qt_sources INCLUDE REGEX "/views/")
    list(FILTER sources EXCLUDE REGEX "/views/")
    if(needs_qt)
      set(qt_sources ${sources} ${qt_sources})
      set(sources "")
    endif()

    file(GLOB_RECURSE common CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/common/*.cpp)
    if(NOT area IN_LIST TARNWICK_ALLOCATION_COUNTED_AREAS)
      list(FILTER common EXCLUDE REGEX "/AllocationCounter\\.cpp$")
    endif()
    if(sources)
      set(target tarnwick_tests_${area})
      add_executable(${target} ${sources} ${common})
      target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
      target_compile_options(${target} PRIVATE ${TARNWICK_WARNINGS})
      target_link_libraries(${target} PRIVATE tarnwick_core GTest::gtest GTest::gmock GTest::gtest_main)
      target_compile_definitions(${target} PRIVATE
        TARNWICK_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
      gtest_discover_tests(${target} PROPERTIES LABELS ${area} DISCOVERY_TIMEOUT 60)
    endif()
    if(qt_sources AND NOT TARNWICK_CORE_ONLY)
      set(target tarnwick_tests_${area}_qt)
      add_executable(${target} ${qt_sources} ${common})
      target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
      target_compile_options(${target} PRIVATE ${TARNWICK_WARNINGS})
      target_link_libraries(${target} PRIVATE tarnwick_ui GTest::gtest GTest::gmock GTest::gtest_main)
      target_compile_definitions(${target} PRIVATE
        TARNWICK_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
      gtest_discover_tests(${target} PROPERTIES LABELS ${area}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen" DISCOVERY_TIMEOUT 60)
    endif()
  endforeach()
endfunction()
