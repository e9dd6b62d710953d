# lumora_records(<target> <definition files...>)
# Generates a header, a source and a field-visitor header (<Name>Fields.h) per
# record definition file (.rdl) into <build dir>/records at build time and
# builds them into the static library <target>, which links the JCE codec and
# exports the generated headers.
# Hand-written record hooks are added by the caller with target_sources.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
set(LUMORA_RECORDGEN ${CMAKE_CURRENT_LIST_DIR}/../tools/recordgen/recordgen.py)

function(lumora_records target)
  set(outdir ${CMAKE_CURRENT_BINARY_DIR}/records)
  set(sources)
  foreach(def ${ARGN})
    get_filename_component(abs ${def} ABSOLUTE)
    get_filename_component(base ${def} NAME_WE)
    add_custom_command(
      OUTPUT ${outdir}/${base}.h ${outdir}/${base}.cpp ${outdir}/${base}Fields.h
      COMMAND ${Python3_EXECUTABLE} ${LUMORA_RECORDGEN} --out-dir ${outdir}
              -I ${CMAKE_CURRENT_SOURCE_DIR} --depfile ${outdir}/${base}.d ${abs}
      DEPENDS ${abs} ${LUMORA_RECORDGEN}
      DEPFILE ${outdir}/${base}.d
      COMMENT "Generating records from ${def}"
      VERBATIM)
    list(APPEND sources ${outdir}/${base}.cpp ${outdir}/${base}.h ${outdir}/${base}Fields.h)
  endforeach()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${outdir} ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC jce)
  # Hundreds of container instantiations make full debug information the
  # larger part of compiling records; line tables keep sanitizer traces exact.
  target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-g1>)
endfunction()
