if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR
    "Kettlewick needs clang 19 or newer (g++ 12 miscompiles temporaries inside co_await). "
    "Run scripts/play or scripts/test, or configure with `cmake --preset dev`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")

# Floats are computed as written, so that every machine plays the same game.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Wimplicit-fallthrough -Werror
                    -Wno-missing-field-initializers)
# libstdc++ 12 calls a function that it has deprecated, inside std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_link_options(-fuse-ld=mold)

# ccache can reuse what was built on a precompiled header only if the header holds no time stamp.
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
add_compile_options(-fpch-instantiate-templates)
if(CMAKE_CXX_COMPILER_LAUNCHER STREQUAL "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                  CCACHE_DEPEND=1 ccache)
endif()

option(KETTLEWICK_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(KETTLEWICK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # Every sanitized program carries most of the client, some twenty of them half a gigabyte each: dropping what no
  # program calls, compressing the line tables and linking at a fixed address roughly halves the build on disk.
  add_compile_options(-ffunction-sections -fdata-sections -gz=zlib)
  add_link_options(-Wl,--gc-sections -Wl,--compress-debug-sections=zlib -no-pie)
endif()

find_package(PkgConfig REQUIRED)
