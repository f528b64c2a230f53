# Fuzz targets of the file readers, built with clang and libFuzzer. Used in a
# build directory of its own (scripts/fuzz.sh): every library is then
# compiled with the fuzzer's coverage and the address and undefined-behaviour
# sanitizers, which the fuzz targets need to see inside the readers.
include_guard(GLOBAL)
option(CORVANE_FUZZ "Build the fuzz targets of the file readers (clang and libFuzzer)" OFF)

if(CORVANE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "CORVANE_FUZZ needs clang: configure with CC=clang CXX=clang++")
  endif()
  set(corvane_fuzz_sanitizers -fsanitize=fuzzer-no-link,address,undefined)
  add_compile_options(${corvane_fuzz_sanitizers} -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(${corvane_fuzz_sanitizers})
  add_subdirectory(${PROJECT_SOURCE_DIR}/tests/fuzz ${PROJECT_BINARY_DIR}/tests/fuzz)
endif()
