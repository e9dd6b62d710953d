# lumora_test(<name> SOURCES <files...> LIBS <targets...> [ENV <VAR=value...>]
#             [ONE_PROCESS_PER_CASE])
# One GoogleTest executable, with the headless display and the null sound device
# unless the test says otherwise. It is registered twice:
# - each test case as its own CTest test, label "case" (the presets' default, so
#   `ctest --preset asan -R Suite.Case` picks single cases);
# - the whole program as one CTest test named <name>, label "whole", which the
#   test command runs: a sanitizer process costs most of a second to start and
#   to leak-check, so one process per case made the test run three times longer.
# ONE_PROCESS_PER_CASE keeps the program's cases as separate processes in the
# whole run too (label "case-and-whole", which both presets' patterns match):
# for programs whose cases need a fresh process (the screen harness and XAPP()
# allow one root per process; OpenAL reads its settings once) or that hold a
# few long cases worth running in parallel. Programs linking the screen harness,
# directly or through an interface library of fixtures, get it by default.
include(GoogleTest)

# intercept_tls_get_addr=0: with it, the leak check's walk of the dynamic TLS blocks
# (those of dlopen'ed libraries such as the GL driver) crashes in some binary layouts
# (GCC 12's libasan on glibc 2.36). Static TLS is still scanned.
# quarantine_size_mb=32: freed memory waits behind 32 MB of later frees before
# reuse instead of 256 MB; a screen case frees textures by the megabyte, and the
# larger quarantine kept ~200 MB more touched memory per process and cost a
# tenth more CPU. Use after free is still caught within that window.
# LP_NUM_THREADS=0: Mesa's software rasterizer draws in the calling thread. Its
# default of one thread per core cost a screen case about a tenth of a second
# more CPU under the sanitizers, and ctest already runs tests in parallel.
# STANDIN_SCENARIO_CACHE: where a program's first process leaves the stand-in's
# costly scenarios ("play") for its later processes (StandinEntriesFile.h).
set(LUMORA_TEST_ENV
    "APP_DISPLAY=egl"
    "STANDIN_SCENARIO_CACHE=${CMAKE_BINARY_DIR}/bin/standin/cache"
    "LP_NUM_THREADS=0"
    "APP_AUDIO=null"
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:intercept_tls_get_addr=0:quarantine_size_mb=32"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0")

# lumora_test_pch(): one precompiled <gtest/gtest.h> for every test program.
# Parsing it is about a second of each test program's compile, and most test
# programs are one batch, so a header of their own would cost as much as it
# saves. Made once, in the top folder's scope: the test programs share its
# flags (-O0, no coverage, GTest's definitions; clang refuses a precompiled
# header whose definitions or optimisation differ). Clang only.
function(lumora_test_pch)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    return()
  endif()
  set(source ${CMAKE_BINARY_DIR}/lumora_test_pch.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled gtest.h of the test programs.\n")
  add_library(lumora_test_pch OBJECT ${source})
  target_link_libraries(lumora_test_pch PRIVATE GTest::gtest Threads::Threads)
  target_precompile_headers(lumora_test_pch PRIVATE <gtest/gtest.h>)
  # Without its time stamp, so that the compiler cache can take the compiles that use it.
  target_compile_options(lumora_test_pch PRIVATE -Xclang -fno-pch-timestamp)
endfunction()

function(lumora_test name)
  # LOCK names a resource that tests of different programs must not use at once
  # (xvfb-run -a picks its display number racily: two at once can pick the same).
  cmake_parse_arguments(T "ONE_PROCESS_PER_CASE" "LOCK" "SOURCES;LIBS;ENV" ${ARGN})
  set(lock_props)
  if(T_LOCK)
    set(lock_props RESOURCE_LOCK ${T_LOCK})
  endif()
  add_executable(${name} ${T_SOURCES})
  set_property(TARGET ${name} PROPERTY UNITY_BUILD ${LUMORA_UNITY})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
  if(TARGET lumora_test_pch)
    target_precompile_headers(${name} REUSE_FROM lumora_test_pch)
  endif()
  # The environment goes through `env` as the test's launcher: gtest_discover_tests
  # cannot pass a list-valued ENVIRONMENT property (only its first entry arrives).
  # Later assignments win, so the test's own ENV overrides the defaults.
  set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR env ${LUMORA_TEST_ENV} ${T_ENV})
  # Directly, or through a fixture that is an interface library over it.
  set(named ${T_LIBS})
  foreach(l ${T_LIBS})
    if(TARGET ${l})
      get_target_property(type ${l} TYPE)
      if(type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(over ${l} INTERFACE_LINK_LIBRARIES)
        if(over)
          list(APPEND named ${over})
        endif()
      endif()
    endif()
  endforeach()
  if("screen_testing" IN_LIST named)
    set(T_ONE_PROCESS_PER_CASE TRUE)
  endif()
  if(T_ONE_PROCESS_PER_CASE)
    set(case_labels "case-and-whole")
  else()
    set(case_labels "case")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS whole TIMEOUT 1500 ${lock_props})
  endif()
  # Listed when built: listing at test time ran every program once, one after
  # another, before ctest started any test (a minute with the cores idle).
  gtest_discover_tests(${name}
    DISCOVERY_MODE POST_BUILD
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300 LABELS "${case_labels}" ${lock_props})
endfunction()
