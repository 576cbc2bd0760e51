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
#
# tests/common/server/ is the one local https test server (cpp-httplib over
# OpenSSL). It is a library of its own, linked only by the areas listed here,
# so the other test programs never carry an HTTP server (an area's Qt
# program links it too).
set(TARNWICK_TEST_SERVER_AREAS art artgen server services bugreport cloudsave leaderboard onboarding social)
#
# tests/artgen/ checks our own creature art generator and the pack it drew in
# this build tree: it links the generator's library and runs after the pack
# is drawn.
set(TARNWICK_ARTGEN_AREAS artgen)

function(tarnwick_add_test_suites)
  pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
  file(GLOB_RECURSE server_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/common/server/*.cpp)
  list(FILTER server_sources EXCLUDE REGEX "/standalone/")
  add_library(tarnwick_test_server STATIC ${server_sources})
  target_include_directories(tarnwick_test_server PUBLIC ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(tarnwick_test_server PRIVATE ${TARNWICK_WARNINGS})
  target_link_libraries(tarnwick_test_server PUBLIC PkgConfig::CPP_HTTPLIB OpenSSL::SSL OpenSSL::Crypto
    nlohmann_json::nlohmann_json)

  # The same game server on its own over plain http, to play against
  # (`make test-server`). A test tool, never part of the game.
  add_executable(tarnwick_test_game_server ${CMAKE_SOURCE_DIR}/tests/common/server/standalone/TestGameServerMain.cpp)
  target_compile_options(tarnwick_test_game_server PRIVATE ${TARNWICK_WARNINGS})
  target_link_libraries(tarnwick_test_game_server PRIVATE tarnwick_test_server)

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
    list(FILTER common EXCLUDE REGEX "/common/server/")
    if(NOT area IN_LIST TARNWICK_ALLOCATION_COUNTED_AREAS)
      list(FILTER common EXCLUDE REGEX "/AllocationCounter\\.cpp$")
    endif()
    if(sources)
      set(target tarnwick_tests_${area})
      add_executable(${target} ${sources} ${common})
      target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
      target_compile_options(${target} PRIVATE ${TARNWICK_WARNINGS})
      target_link_libraries(${target} PRIVATE tarnwick_core GTest::gtest GTest::gmock GTest::gtest_main)
      if(area IN_LIST TARNWICK_TEST_SERVER_AREAS)
        target_link_libraries(${target} PRIVATE tarnwick_test_server)
      endif()
      target_compile_definitions(${target} PRIVATE
        TARNWICK_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
      if(area IN_LIST TARNWICK_ARTGEN_AREAS)
        target_link_libraries(${target} PRIVATE tarnwick_artgen)
        add_dependencies(${target} tarnwick_artpack)
        target_compile_definitions(${target} PRIVATE
          TARNWICK_ARTPACK_DIR="${TARNWICK_ARTPACK_DIR}"
          TARNWICK_ARTWORK_MANIFEST="${TARNWICK_ARTWORK_MANIFEST}")
      endif()
      gtest_discover_tests(${target} PROPERTIES LABELS ${area} DISCOVERY_TIMEOUT 60)
    endif()
    if(qt_sources AND NOT TARNWICK_CORE_ONLY)
      set(target tarnwick_tests_${area}_qt)
      add_executable(${target} ${qt_sources} ${common})
      target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
      target_compile_options(${target} PRIVATE ${TARNWICK_WARNINGS})
      target_link_libraries(${target} PRIVATE tarnwick_ui GTest::gtest GTest::gmock GTest::gtest_main)
      if(area IN_LIST TARNWICK_TEST_SERVER_AREAS)
        target_link_libraries(${target} PRIVATE tarnwick_test_server)
      endif()
      target_compile_definitions(${target} PRIVATE
        TARNWICK_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
      gtest_discover_tests(${target} PROPERTIES LABELS ${area}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen" DISCOVERY_TIMEOUT 60)
    endif()
  endforeach()
endfunction()
