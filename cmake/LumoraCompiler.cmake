# Compiler settings shared by every target of the project.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

# Texts are GBK at run time; sources are UTF-8.
add_compile_options(-finput-charset=UTF-8 -fexec-charset=GBK)
add_compile_options(-Wall -Wextra)
if(LUMORA_WERROR)
  add_compile_options(-Werror)
endif()

# lld links the large test programs several times faster than the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld LUMORA_HAVE_LLD)
if(LUMORA_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

if(LUMORA_SANITIZE)
  # Line tables are all a sanitizer report needs; full debug information made
  # the build a third slower.
  add_compile_options(-g1 -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # Position-dependent programs: as PIE, the sanitizers' metadata needs millions
  # of relocations at start, over half of each test process's start-up time.
  add_link_options(-fsanitize=address,undefined -no-pie)
endif()

# Adds the listed sub-folders that exist, so folders can land one at a time.
function(lumora_add_subdirs)
  foreach(d ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/CMakeLists.txt)
      add_subdirectory(${d})
    endif()
  endforeach()
endfunction()
