if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Build with Clang 19 (cmake --preset release). "
                        "GCC 12 destroys the temporaries of a co_await expression twice.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wimplicit-float-conversion -Werror
                    -Wno-missing-field-initializers -Wno-implicit-int-float-conversion)
# The stable_sort of libstdc++ 12 trips over a deprecation of its own.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=lld)

# With paths relative to the checkout, every checkout on a machine shares one compiler cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

option(TAVO_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(TAVO_FUZZ "Build the fuzz targets of fuzz/, with all code instrumented for libFuzzer" OFF)
if(TAVO_FUZZ)
    set(TAVO_SANITIZE ON)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
add_library(tavo_sanitizers INTERFACE)
if(TAVO_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_compile_options(tavo_sanitizers INTERFACE ${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    target_link_options(tavo_sanitizers INTERFACE ${sanitizers})
endif()
