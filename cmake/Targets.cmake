# skirmish_pch(<name> <header>) precompiles a header once, for many targets.
#
# Clang refuses a precompiled header made with other definitions, so each target that uses one gets its libraries.
function(skirmish_pch name header)
  add_library(${name}_settings INTERFACE)
  target_link_libraries(${name}_settings INTERFACE Qt6::Quick fmt::fmt nlohmann_json::nlohmann_json ${ARGN})
  target_include_directories(${name}_settings INTERFACE ${PROJECT_SOURCE_DIR}/src)

  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} STATIC ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE ${name}_settings)
  file(RELATIVE_PATH from_root ${PROJECT_SOURCE_DIR} ${header})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_precompile_headers(${name} PRIVATE <${from_root}>)
  # The compiled header holds this folder's path, so it is not cached, and ccache goes by this checksum instead.
  set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
  file(SHA256 ${header} checksum)
  file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum CONTENT "${checksum} ${Qt6_VERSION}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
endfunction()

# skirmish_sources(<target> <folder>... [EXCEPT <regex>] [PCH <name>]) adds every source below the folders.
function(skirmish_sources target)
  cmake_parse_arguments(arg "" "EXCEPT;PCH" "" ${ARGN})
  list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
  endif()
  if(NOT arg_PCH)
    set(arg_PCH pch)
  endif()
  target_sources(${target} PRIVATE ${sources})
  target_link_libraries(${target} PUBLIC ${arg_PCH}_settings)
  target_precompile_headers(${target} REUSE_FROM ${arg_PCH})
  # Programs would otherwise get -fPIE, which the precompiled header was not made with.
  get_target_property(type ${target} TYPE)
  if(type STREQUAL EXECUTABLE)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${target} PRIVATE -fPIC)
  endif()
endfunction()

skirmish_pch(pch ${PROJECT_SOURCE_DIR}/cmake/pch.h)
