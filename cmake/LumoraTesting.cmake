# lumora_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable; each test case runs as its own CTest test, with the
# headless display and the null sound device unless the test says otherwise.
include(GoogleTest)

# intercept_tls_get_addr=0: with it, the leak check's walk of the dynamic TLS blocks
# (those of dlopen'ed libraries such as the GL driver) crashes in some binary layouts
# (GCC 12's libasan on glibc 2.36). Static TLS is still scanned.
set(LUMORA_TEST_ENV
    "APP_DISPLAY=egl"
    "APP_AUDIO=null"
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:intercept_tls_get_addr=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0")

function(lumora_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
  # The environment goes through `env` as the test's launcher: gtest_discover_tests
  # cannot pass a list-valued ENVIRONMENT property (only its first entry arrives).
  # Later assignments win, so the test's own ENV overrides the defaults.
  set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR env ${LUMORA_TEST_ENV} ${T_ENV})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300)
endfunction()
