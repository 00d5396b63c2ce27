# Sources are found by folder, so adding a class touches no list.
function(kettlewick_sources out)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

add_custom_target(layers
  COMMAND "${PROJECT_SOURCE_DIR}/scripts/check-layers"
  COMMENT "Checking the direction of includes")

# kettlewick_library(name [FOLDERS dir...]): by default, everything below the current folder but a main.cpp.
# Classes register themselves by name, so every object file is linked, referenced or not.
function(kettlewick_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS" ${ARGN})
  if(NOT ARG_FOLDERS)
    set(ARG_FOLDERS "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  kettlewick_sources(sources ${ARG_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_sources(${name} INTERFACE "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>")
  add_dependencies(${name} layers)
endfunction()

# The memory that a test program or a play may take, so that one that runs away with it, as on a hostile save, ends
# there and leaves the machine's memory to the tests that run beside it. Without the sanitizers the test programs and
# the drive tool set it for themselves (LimitMemory); the sanitizers map terabytes of shadow memory, so under them it
# is a limit of the resident memory and of a single allocation, in their options.
set(KETTLEWICK_MEMORY_LIMIT_MB 4096)
set(KETTLEWICK_MEMORY_LIMIT_OPTIONS
    "ASAN_OPTIONS=string_prepend:hard_rss_limit_mb=${KETTLEWICK_MEMORY_LIMIT_MB}:max_allocation_size_mb=${KETTLEWICK_MEMORY_LIMIT_MB}:")

# kettlewick_limit_memory(test...): holds the tests to the limit under the sanitizers.
function(kettlewick_limit_memory)
  set_tests_properties(${ARGN} PROPERTIES ENVIRONMENT_MODIFICATION "${KETTLEWICK_MEMORY_LIMIT_OPTIONS}")
endfunction()

# kettlewick_tests(name FOLDERS dir... LIBRARIES target...): each test runs in a process of its own.
function(kettlewick_tests name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;LIBRARIES" ${ARGN})
  kettlewick_sources(sources ${ARG_FOLDERS})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gmock test_main)
  target_compile_definitions(${name} PRIVATE KETTLEWICK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             KETTLEWICK_MEMORY_LIMIT_MB=${KETTLEWICK_MEMORY_LIMIT_MB})
  target_precompile_headers(${name} PRIVATE ${KETTLEWICK_COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT_MODIFICATION "${KETTLEWICK_MEMORY_LIMIT_OPTIONS}")
endfunction()

set(KETTLEWICK_COMMON_HEADERS
  <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <numeric> <optional> <ranges> <set>
  <span> <string> <string_view> <unordered_map> <unordered_set> <variant> <vector>
  <boost/describe/enum.hpp> <fmt/format.h> <tsl/ordered_map.h> <tsl/ordered_set.h>
  "${PROJECT_SOURCE_DIR}/core/Event.h" "${PROJECT_SOURCE_DIR}/core/Format.h" "${PROJECT_SOURCE_DIR}/core/Lists.h"
  "${PROJECT_SOURCE_DIR}/core/Type.h")
