# One static library per folder, one test program per folder's tests/.

# game_library(NAME [RECURSE] DEPS...): every .cpp of the calling folder (and, with RECURSE, of its
# sub-folders except tests/) becomes library NAME.
function(game_library name)
  set(options RECURSE)
  cmake_parse_arguments(ARG "${options}" "" "" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/tests/")
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_UNPARSED_ARGUMENTS})
endfunction()

# game_tests(NAME DEPS...): the folder's tests/*.cpp become one GoogleTest program run by CTest.
function(game_tests name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  # A hang fails its program instead of eating the whole CI run.
  set_tests_properties(${name} PROPERTIES TIMEOUT 600
    ENVIRONMENT "GAME_DATA_DIR=${PROJECT_SOURCE_DIR}/data;GAME_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp;GAME_DATA_HOME=${CMAKE_BINARY_DIR}/test-tmp/data-home/${name}")
  if(GAME_SANITIZE)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${GAME_SANITIZER_TEST_ENVIRONMENT})
  endif()
endfunction()

# game_benchmark(NAME DEPS...): bench/NAME.cpp becomes a Google Benchmark program (not run by CTest).
function(game_benchmark name)
  add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN} benchmark::benchmark_main)
endfunction()
