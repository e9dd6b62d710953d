# Compiler settings shared by every target of the project.

find_program(CCACHE_PROGRAM ccache)
set(LUMORA_LAUNCHER)
if(CCACHE_PROGRAM)
  set(LUMORA_LAUNCHER ${CCACHE_PROGRAM})
endif()

# Texts are GBK at run time; sources are UTF-8. Clang has no execution
# character set but UTF-8, so under clang a launcher rewrites the literals.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # The system's Python ahead of any wrapper such as a version manager's shim,
  # and -S (no site packages): the launcher starts once per compile.
  find_program(LUMORA_LAUNCHER_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
  if(NOT LUMORA_LAUNCHER_PYTHON)
    find_package(Python3 COMPONENTS Interpreter REQUIRED)
    set(LUMORA_LAUNCHER_PYTHON ${Python3_EXECUTABLE})
  endif()
  set(LUMORA_LAUNCHER ${LUMORA_LAUNCHER_PYTHON} -S ${CMAKE_CURRENT_LIST_DIR}/gbk_literals.py ${LUMORA_LAUNCHER})
else()
  add_compile_options(-finput-charset=UTF-8 -fexec-charset=GBK)
endif()
set(CMAKE_C_COMPILER_LAUNCHER ${LUMORA_LAUNCHER})
set(CMAKE_CXX_COMPILER_LAUNCHER ${LUMORA_LAUNCHER})
add_compile_options(-Wall -Wextra)

# Unity builds for the game's libraries (client/) and every test program: each
# target's sources compiled eight at a time, so the headers they share are
# parsed once a batch. Every source still compiles alone (the builds without it
# check that); file-local names must differ across a target. The engine's
# libraries stay one object a source: a program links only the objects it
# uses, and some of theirs call the drawing functions of whichever of
# platform_gl or platform_recorder the program links.
option(LUMORA_UNITY "Compile the game's libraries and the test programs in batches (unity build)" OFF)
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
if(LUMORA_WERROR)
  add_compile_options(-Werror)
endif()

# lld links the large test programs several times faster than the default linker.
# One thread a link: its threads halved a test program's link in wall time on
# an idle machine but doubled its CPU time (page faults on the shared output),
# and the build already runs as many links and compiles as there are cores.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld LUMORA_HAVE_LLD)
if(LUMORA_HAVE_LLD)
  add_link_options(-fuse-ld=lld -Wl,--threads=1)
endif()

if(LUMORA_SANITIZE)
  # float-cast-overflow: float-to-integer conversions out of range (a NaN
  # coordinate, say), which -fsanitize=undefined leaves out.
  set(sanitizers address,undefined,float-cast-overflow)
  # Line tables are all a sanitizer report needs; full debug information made
  # the build a third slower.
  add_compile_options(-g1 -fsanitize=${sanitizers} -fno-omit-frame-pointer -fno-sanitize-recover=undefined,float-cast-overflow)
  # Position-dependent programs: as PIE, the sanitizers' metadata needs millions
  # of relocations at start, over half of each test process's start-up time.
  add_link_options(-fsanitize=${sanitizers} -no-pie)
endif()

if(LUMORA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "LUMORA_FUZZ needs clang (CC=clang CXX=clang++)")
  endif()
  # libFuzzer's coverage goes on the libraries the fuzz targets link (the
  # top-level list adds it, beside their -O1), so the fuzz targets link the very
  # libraries the tests use; programs other than fuzzers get the sanitizer
  # runtime's empty coverage hooks.
endif()

# Adds the listed sub-folders that exist, so folders can land one at a time.
function(lumora_add_subdirs)
  foreach(d ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/CMakeLists.txt)
      add_subdirectory(${d})
    endif()
  endforeach()
endfunction()

# lumora_link_closure(<out> <targets...>): the project's targets that the given
# targets link, directly or through others (imported ones left out).
function(lumora_link_closure out)
  set(seen)
  set(todo ${ARGN})
  while(todo)
    list(POP_FRONT todo t)
    if(NOT TARGET ${t} OR t IN_LIST seen)
      continue()
    endif()
    get_target_property(imported ${t} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(aliased ${t} ALIASED_TARGET)
    if(aliased)
      list(APPEND todo ${aliased})
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(type ${t} TYPE)
    set(links)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${t} LINK_LIBRARIES)
    endif()
    get_target_property(interface ${t} INTERFACE_LINK_LIBRARIES)
    foreach(l ${links} ${interface})
      # $<LINK_ONLY:x> and the like: the target name inside.
      string(REGEX REPLACE "^\\$<[A-Z_]+:(.*)>$" "\\1" l "${l}")
      if(l AND NOT l MATCHES "^-|NOTFOUND$|^\\$<")
        list(APPEND todo ${l})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()
