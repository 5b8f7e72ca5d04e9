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

# A test program that opens windows: CTest gives it a virtual display when xvfb-run is there (it
# skips its window tests when none opens) and no sound device. Under the sanitizers the GL driver
# stays loaded: it is unloaded when the display closes, and what it still held would then read as
# leaks with no stack to name them.
function(game_display_tests name)
  if(NOT TARGET ${name})
    return()
  endif()
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "SDL_AUDIODRIVER=dummy")
  find_program(XVFB_RUN xvfb-run)
  if(XVFB_RUN)
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${XVFB_RUN} -a -s "-screen 0 1280x720x24")
  endif()
  if(GAME_SANITIZE)
    find_file(MESA_SOFTWARE_DRIVER swrast_dri.so PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri NO_DEFAULT_PATH)
    if(MESA_SOFTWARE_DRIVER)
      set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "LD_PRELOAD=${MESA_SOFTWARE_DRIVER}"
                   "ASAN_OPTIONS=${GAME_ASAN_OPTIONS}:verify_asan_link_order=0")
    endif()
  endif()
endfunction()
