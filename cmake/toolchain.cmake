# Compiler settings, and the helpers that every target is declared with.

option(TARVIK_WERROR "Treat warnings as errors" OFF)
option(TARVIK_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-g1 -Wall -Wextra -Wno-missing-field-initializers)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
if(TARVIK_WERROR)
  add_compile_options(-Werror)
endif()
if(TARVIK_SANITIZE)
  # The instrumentation misleads the compiler's flow analysis; the plain build keeps those warnings.
  add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -Wno-maybe-uninitialized)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
else()
  # GCC 12 reports overlaps that cannot happen in plain string concatenation.
  add_compile_options(-O2 -Wno-restrict)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(TARVIK_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstring> <functional> <map> <memory> <optional> <span>
    <string> <string_view> <unordered_map> <utility> <variant> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# sources_in(VARIABLE FOLDER...): every source file below the folders.
function(sources_in variable)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# tarvik_library(NAME SOURCE...): a static library on the shared precompiled header.
function(tarvik_library name)
  add_library(${name} STATIC ${ARGN})
  target_precompile_headers(${name} REUSE_FROM tarvik_core)
endfunction()

# tarvik_program(NAME SOURCE...): one of the programs that ./play builds.
add_custom_target(programs)
function(tarvik_program name)
  add_executable(${name} ${ARGN})
  target_precompile_headers(${name} REUSE_FROM tarvik_core)
  add_dependencies(programs ${name})
endfunction()
