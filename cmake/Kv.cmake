# Build helpers shared by every folder.

# Warnings are errors on the project's own targets (system headers are exempt).
function(kv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
  # GCC 12 at -O3 reports string copies inside libstdc++ as overlapping (GCC bug 105329), a false
  # alarm that would fail the Release build of correct code.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# The build flavour is a compile-time constant: Debug builds are the debug flavour.
function(kv_flavour target)
  target_compile_definitions(${target} PUBLIC $<IF:$<CONFIG:Debug>,KV_DEBUG_FLAVOUR=1,KV_DEBUG_FLAVOUR=0>)
endfunction()

# Sources of a folder tree, picked up again when files are added.
function(kv_sources out)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# kv_embed(target symbol file): compiles the bytes of `file` into `target` as
#   extern const unsigned char symbol[]; extern const std::size_t symbol_size;
# The array carries a terminating zero (not counted in symbol_size) so text can be read in place.
function(kv_embed target symbol file)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/embed/${symbol}.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND kv_embed ${symbol} ${file} ${out}
    DEPENDS kv_embed ${file}
    COMMENT "Embedding ${file}")
  target_sources(${target} PRIVATE ${out})
endfunction()
