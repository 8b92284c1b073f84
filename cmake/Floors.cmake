# The warnings of everything we compile, and the sanitizers of everything but the bakers.
add_library(warnings INTERFACE)
target_compile_options(warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers
                                          $<$<BOOL:${WOBBLE_WERROR}>:-Werror>)
add_library(checks INTERFACE)
target_link_libraries(checks INTERFACE warnings)
if(WOBBLE_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  # The instrumentation makes GCC see uninitialised values in the standard library's regex where there are none.
  target_compile_options(checks INTERFACE ${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS
                                          $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  target_link_options(checks INTERFACE ${sanitizers})
  add_library(sanitizer_support OBJECT cmake/sanitizer_support.cpp)
  target_link_libraries(checks INTERFACE sanitizer_support $<TARGET_OBJECTS:sanitizer_support>)
endif()

# Makes the folder src/<name> a library that stands on the floors added before it and may include no other.
function(add_floor name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp ${name}/*.h)
  set(floors ${floors} ${name})
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.checked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_CURRENT_SOURCE_DIR}/${name} "-DFLOORS=${floors}" -DSTAMP=${stamp} -P
            ${PROJECT_SOURCE_DIR}/cmake/CheckFloor.cmake
    DEPENDS ${sources}
    COMMENT "Checking what ${name} includes"
    VERBATIM)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources} ${stamp})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC checks fmt::fmt ${floor_below} PRIVATE ${ARGN})
  set(floors ${floors} PARENT_SCOPE)
  set(floor_below ${name} PARENT_SCOPE)
endfunction()
