# The tests and the benchmarks are built when their libraries are there (AUTO, the default),
# so that a packager's plain configure with only the game's own build dependencies builds and
# installs the game. Asked for by name (ON), a missing library stops the configure, saying
# which Debian package brings it; OFF leaves them out.

# Sets ${option}_ENABLED from the option's value (ON, OFF or AUTO) and whether what it needs
# was found; `needs` names that for the message.
function(orvanelle_optional option found needs)
  string(TOUPPER "${${option}}" asked)
  if(asked STREQUAL "AUTO")
    set(enabled ${found})
    if(NOT found)
      message(STATUS "${option}: off (${needs} not found)")
    endif()
  elseif(${option})
    if(NOT found)
      message(FATAL_ERROR "${option}=${${option}} needs ${needs}, which was not found. "
                          "Install it, or configure with -D${option}=OFF.")
    endif()
    set(enabled ON)
  else()
    set(enabled OFF)
  endif()
  set(${option}_ENABLED ${enabled} PARENT_SCOPE)
endfunction()

set(ORVANELLE_TESTS AUTO CACHE STRING "Build the tests: ON, OFF or AUTO (when GoogleTest is found)")
set(ORVANELLE_BENCH AUTO CACHE STRING
    "Build the benchmarks: ON, OFF or AUTO (when Google Benchmark is found and the tests are built)")
set_property(CACHE ORVANELLE_TESTS PROPERTY STRINGS AUTO ON OFF)
set_property(CACHE ORVANELLE_BENCH PROPERTY STRINGS AUTO ON OFF)

set(tests_found OFF)
if(ORVANELLE_TESTS)  # AUTO or ON: look
  find_package(GTest QUIET)
  find_package(Python3 QUIET COMPONENTS Interpreter)
  if(TARGET GTest::gtest_main AND TARGET GTest::gmock AND Python3_Interpreter_FOUND)
    set(tests_found ON)
  endif()
endif()
orvanelle_optional(ORVANELLE_TESTS ${tests_found}
                   "GoogleTest with GoogleMock and Python 3 (Debian: libgtest-dev libgmock-dev python3)")

set(bench_found OFF)
if(ORVANELLE_BENCH AND ORVANELLE_TESTS_ENABLED)
  find_package(benchmark QUIET)
  if(TARGET benchmark::benchmark_main)
    set(bench_found ON)
  endif()
endif()
orvanelle_optional(ORVANELLE_BENCH ${bench_found}
                   "Google Benchmark (Debian: libbenchmark-dev) and the tests (ORVANELLE_TESTS)")
