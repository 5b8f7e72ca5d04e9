# Instrumented builds. GAME_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer over all of
# our code, undefined behaviour fatal so a test cannot pass over it. GAME_FUZZ (clang only): the
# same plus libFuzzer's coverage, and the targets in fuzz/.
option(GAME_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(GAME_FUZZ "Build the libFuzzer targets in fuzz/ (clang only)" OFF)

if(GAME_SANITIZE OR GAME_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # clang 14 cannot assemble its function-type check inside coroutines; GCC has no such check.
    add_compile_options(-fno-sanitize=function)
  endif()
endif()
if(GAME_SANITIZE)
  # What every test program runs with (game_tests sets it); third-party leaks are suppressed in
  # lsan-suppressions.txt.
  set(GAME_ASAN_OPTIONS "detect_leaks=1:strict_init_order=1")
  set(GAME_SANITIZER_TEST_ENVIRONMENT
      "ASAN_OPTIONS=${GAME_ASAN_OPTIONS}"
      "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan-suppressions.txt"
      "UBSAN_OPTIONS=print_stacktrace=1")
  # Unoptimised, with line tables only: the tests take seconds either way, but an instrumented
  # -O2 -g build takes twice the normal build's time to compile and this one less than it; a
  # report still names every function and line.
  add_compile_options(-O0 -g1)
  # Asserts on: the instrumented run is where a broken promise inside the code should stop a test.
  add_compile_options(-UNDEBUG)
endif()
if(GAME_FUZZ)
  # Asserts on, so that a fuzzer stops at every broken promise too.
  add_compile_options(-fsanitize=fuzzer-no-link -UNDEBUG)
endif()
