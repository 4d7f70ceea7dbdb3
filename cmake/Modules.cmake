# lv_library(NAME DIR <dir> [EXCLUDE <subdir>...] [DEPS ...] [PRIVATE_DEPS ...])
# Every .cpp under DIR (recursively) belongs to the library, so adding a file needs no CMake edit.
function(lv_library name)
  cmake_parse_arguments(A "" "DIR" "EXCLUDE;DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${A_DIR}/*.cpp ${A_DIR}/*.c)
  foreach(ex IN LISTS A_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "^${A_DIR}/${ex}/")
  endforeach()
  if(NOT srcs)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "")
    set(srcs ${stub})
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${A_DIR})
  target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS})
endfunction()

# lv_tests(DIR <dir> DEPS ... [LABELS ...] [SANITIZED_TIMEOUT <seconds>]): one executable per *.test.cpp
# under DIR, each registered with CTest (with the labels given, and in a sanitizer build the time limit
# given in place of the run's default).
# One executable per file keeps a half-written test from blocking every other test.
function(lv_tests)
  cmake_parse_arguments(A "" "DIR;SANITIZED_TIMEOUT" "DEPS;LABELS" ${ARGN})
  # The discovery hands the properties on as one list, so the labels go before the environment's list.
  set(test_labels)
  if(A_LABELS)
    set(test_labels LABELS "${A_LABELS}")
  endif()
  set(test_timeout)
  if(A_SANITIZED_TIMEOUT AND (LV_SANITIZE OR LV_TSAN))
    set(test_timeout TIMEOUT ${A_SANITIZED_TIMEOUT})
  endif()
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${A_DIR}/*.test.cpp)
  foreach(t IN LISTS tests)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${t})
    string(REGEX REPLACE "\\.test\\.cpp$" "" rel ${rel})
    string(REPLACE "/" "_" exe ${rel})
    set(exe "test_${exe}")
    add_executable(${exe} ${t})
    target_link_libraries(${exe} PRIVATE ${A_DEPS} lv_test_support GTest::gtest GTest::gmock GTest::gtest_main)
    # The tests' environment comes through `env` before the program: a discovered test's ENVIRONMENT
    # property keeps only the first of several variables.
    set(test_launcher env "LV_SOURCE_DIR=${CMAKE_SOURCE_DIR}" "LV_BINARY_DIR=${CMAKE_BINARY_DIR}" SDL_AUDIODRIVER=dummy)
    if(LV_SANITIZE)
      # The GL driver loads its compiler library late, with a few bytes of thread-local data. The leak
      # checker follows such data by watching the C library's thread-local lookups, and guesses a block's
      # bounds from its address: one that starts sixteen bytes past a page boundary it takes for a block
      # behind a header, reads garbage for its range and crashes at exit, in every run of a program whose
      # layout lands so. Unwatched, late blocks in the C library's spare static space are scanned with the
      # thread's static data, and those it allocates count as the loader's, whose blocks are scanned too.
      list(APPEND test_launcher "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0"
           ${CMAKE_SOURCE_DIR}/scripts/lsan-rerun)
    endif()
    set_property(TARGET ${exe} PROPERTY CROSSCOMPILING_EMULATOR "${test_launcher}")
    gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      PROPERTIES ${test_labels} ${test_timeout})
  endforeach()
endfunction()
