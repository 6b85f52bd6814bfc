set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Woverloaded-virtual -Werror -fno-semantic-interposition)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 reports these inside std::string and std::optional, wrongly, once they are inlined.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

find_program(QOR_CCACHE ccache)
if(QOR_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${QOR_CCACHE})
endif()

find_program(QOR_MOLD mold)
if(QOR_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The standard headers that nearly every source needs, precompiled once for the host and the library.
set(QOR_STANDARD_HEADERS <algorithm> <filesystem> <functional> <map> <memory> <optional> <ranges> <set> <stdexcept>
    <string> <unordered_map> <unordered_set> <variant> <vector>)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${QOR_STANDARD_HEADERS})
