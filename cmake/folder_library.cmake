# A library made of every .cpp directly in the given folders (subfolders are libraries of their
# own), so that adding a file needs no edit here.
function(clackworks_folder_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPENDS" ${ARGN})
  set(sources)
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)  # a folder still being started: headers only
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE clackworks_warnings glm::glm)
  target_precompile_headers(${name} REUSE_FROM clackworks_library_pch)
endfunction()

# The owner of the libraries' precompiled header, built once with the flags they all share.
function(clackworks_library_pch)
  add_library(clackworks_library_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
  target_link_libraries(clackworks_library_pch PRIVATE clackworks_warnings glm::glm)
  target_precompile_headers(clackworks_library_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
  clackworks_uncached_pch(clackworks_library_pch)
endfunction()

# The compile settings of all test code: the precompiled header below is built once with them and
# reused by every test program, so they must be the same for all.
# Test code is compiled unoptimised in every preset: it runs once per test, and at -O2 it was
# most of the build's compile time. The engine and the game it drives keep the preset's flags.
# CLACKWORKS_TEST_DEBUG_INFO (the ci preset: -g1, line tables) trims the test code's debug
# information where a failing test's backtrace is all that is read.
set(CLACKWORKS_TEST_DEBUG_INFO "" CACHE STRING "Debug-information flag for test code, e.g. -g1")
function(clackworks_test_settings target)
  target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock glm::glm clackworks_warnings)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE -O0 ${CLACKWORKS_TEST_DEBUG_INFO})
  if(NOT target STREQUAL clackworks_test_pch)
    target_precompile_headers(${target} REUSE_FROM clackworks_test_pch)
  endif()
endfunction()

# A small library of test helpers shared by several test programs.
function(clackworks_test_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  clackworks_test_settings(${name})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# One test program per folder below tests/, labelled with its top folder for CTest. The folder's
# *_test.cpp files are the tests; its other .cpp files (fixtures) are built once, as a library
# `<folder>_fixtures` that other test programs may link too.
function(clackworks_test_folder folder label)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT found)
    return()
  endif()
  set(tests ${found})
  list(FILTER tests INCLUDE REGEX "_test\\.cpp$")
  set(fixtures ${found})
  list(FILTER fixtures EXCLUDE REGEX "_test\\.cpp$")
  string(REPLACE "/" "_" prefix "${folder}")
  set(target ${prefix}_tests)
  add_executable(${target} ${tests})
  if(fixtures)
    clackworks_test_library(${prefix}_fixtures SOURCES ${fixtures} DEPENDS ${ARGN})
    target_link_libraries(${target} PRIVATE ${prefix}_fixtures)
  endif()
  clackworks_test_settings(${target})
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest_main)
  gtest_discover_tests(${target} TEST_PREFIX "${target}." PROPERTIES LABELS ${label} DISCOVERY_TIMEOUT 60)
endfunction()
