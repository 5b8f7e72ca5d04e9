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

# game_tests(NAME [SHARDS N] DEPS...): the folder's tests/*.cpp become one GoogleTest program run by
# CTest; with SHARDS it runs as N CTest tests (NAME_0...), each a slice of its cases, so a long
# program spreads over the cores. The target's GAME_TEST_NAMES lists its CTest tests.
function(game_tests name)
  cmake_parse_arguments(ARG "" "SHARDS" "" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_UNPARSED_ARGUMENTS} GTest::gmock GTest::gtest_main)
  set(environment "GAME_DATA_DIR=${PROJECT_SOURCE_DIR}/data;GAME_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp")
  if(GAME_SANITIZE)
    list(APPEND environment ${GAME_SANITIZER_TEST_ENVIRONMENT})
  endif()
  set(tests ${name})
  if(ARG_SHARDS)
    set(tests "")
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(shard RANGE ${last})
      list(APPEND tests ${name}_${shard})
    endforeach()
  endif()
  set(shard 0)
  foreach(test IN LISTS tests)
    add_test(NAME ${test} COMMAND ${name})
    # A hang fails its program instead of eating the whole CI run.
    # Each test has a user data folder of its own, so shards running at once never share one.
    set_tests_properties(${test} PROPERTIES TIMEOUT 600
      ENVIRONMENT "${environment};GAME_DATA_HOME=${CMAKE_BINARY_DIR}/test-tmp/data-home/${test}")
    if(ARG_SHARDS)
      set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS}" "GTEST_SHARD_INDEX=${shard}")
      math(EXPR shard "${shard} + 1")
    endif()
  endforeach()
  set_property(TARGET ${name} PROPERTY GAME_TEST_NAMES ${tests})
endfunction()

# game_benchmark(NAME DEPS...): bench/NAME.cpp becomes a Google Benchmark program (not run by CTest).
function(game_benchmark name)
  add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN} benchmark::benchmark_main)
endfunction()

# A test program that opens windows: CTest gives it a virtual display when xvfb-run is there (it
# skips its window tests when none opens) and no sound device. Under the sanitizers the GL driver
# stays loaded: it is unloaded when the display closes, and what it still held would then read as
# leaks with no stack to name them.
function(game_display_tests name)
  if(NOT TARGET ${name})
    return()
  endif()
  get_property(tests TARGET ${name} PROPERTY GAME_TEST_NAMES)
  set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT "SDL_AUDIODRIVER=dummy")
  find_program(XVFB_RUN xvfb-run)
  if(XVFB_RUN)
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${XVFB_RUN} -a -s "-screen 0 1280x720x24")
  endif()
  if(GAME_SANITIZE)
    find_file(MESA_SOFTWARE_DRIVER swrast_dri.so PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri NO_DEFAULT_PATH)
    if(MESA_SOFTWARE_DRIVER)
      set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT "LD_PRELOAD=${MESA_SOFTWARE_DRIVER}"
                   "ASAN_OPTIONS=${GAME_ASAN_OPTIONS}:verify_asan_link_order=0")
    endif()
  endif()
endfunction()
