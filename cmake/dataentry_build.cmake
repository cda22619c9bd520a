# The project's own build functions: warnings, one library per layer, and the packages a
# build needs, each named by its Debian package when it is missing.

# The project's warnings on one target; errors only when asked for (CI and scripts/test do).
function(dataentry_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -pedantic)
  if(DATAENTRY_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Stops configure for want of a package, naming the Debian package that has it.
function(dataentry_missing what debian_package)
  message(FATAL_ERROR "${what} was not found: install the Debian package ${debian_package} "
                      "(bash scripts/setup installs every package the build and the tests need)")
endfunction()

macro(dataentry_require_pkg_config)
  find_package(PkgConfig QUIET)
  if(NOT PKG_CONFIG_FOUND)
    dataentry_missing("pkg-config" pkg-config)
  endif()
endmacro()

# pkg_check_modules(<prefix> IMPORTED_TARGET <module>), or the Debian package to install.
macro(dataentry_require_module prefix module debian_package)
  pkg_check_modules(${prefix} QUIET IMPORTED_TARGET ${module})
  if(NOT ${prefix}_FOUND)
    dataentry_missing("The pkg-config module ${module}" ${debian_package})
  endif()
endmacro()

# Lets a program with the target property DATAENTRY_STATIC_PROGRAM link the static archive
# of a pkg-config module found by dataentry_require_module, where the module has one; other
# targets link it as they did. Sets <prefix>_ARCHIVE to the archive, or leaves it false.
function(dataentry_offer_archive prefix)
  set(archives)
  foreach(name IN LISTS ${prefix}_STATIC_LIBRARIES)
    find_library(${prefix}_ARCHIVE_${name} NAMES lib${name}.a
                 HINTS ${${prefix}_STATIC_LIBRARY_DIRS} NO_CACHE)
    if(NOT ${prefix}_ARCHIVE_${name})
      set(${prefix}_ARCHIVE FALSE PARENT_SCOPE)
      return()
    endif()
    list(APPEND archives ${${prefix}_ARCHIVE_${name}})
  endforeach()
  get_target_property(shared PkgConfig::${prefix} INTERFACE_LINK_LIBRARIES)
  set_target_properties(PkgConfig::${prefix} PROPERTIES INTERFACE_LINK_LIBRARIES
    "$<IF:$<BOOL:$<TARGET_PROPERTY:DATAENTRY_STATIC_PROGRAM>>,${archives},${shared}>")
  set(${prefix}_ARCHIVE "${archives}" PARENT_SCOPE)
endfunction()

# find_package(<name> CONFIG or MODULE as CMake finds it), or the Debian package to install.
macro(dataentry_require_package name debian_package)
  find_package(${name} QUIET)
  if(NOT ${name}_FOUND)
    dataentry_missing("The CMake package ${name}" ${debian_package})
  endif()
endmacro()

# One library per layer: the folder it is declared in holds its public headers under
# include/ (reached as <prefix>/<name>.h), its sources under src/ and, for the terminal
# backend, headers of its own under internal/. A target sees only the include roots of the
# layers it links, so an include of a layer it does not link (an upward one, or the demo's)
# does not build; the internal headers are seen only inside the layer and by its tests
# (<target>_internal).
#   dataentry_layer(target [HEADER_ONLY] [SOURCES src/file.cpp...])
function(dataentry_layer target)
  cmake_parse_arguments(LAYER "HEADER_ONLY" "" "SOURCES" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  if(LAYER_HEADER_ONLY)
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  else()
    add_library(${target} STATIC ${LAYER_SOURCES})
    set(scope PUBLIC)
    dataentry_warnings(${target})
  endif()
  target_include_directories(${target} ${scope} $<BUILD_INTERFACE:${dir}/include>
                             $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_compile_features(${target} ${scope} cxx_std_20)
  add_library(${target}_internal INTERFACE)
  target_link_libraries(${target}_internal INTERFACE ${target})
  if(IS_DIRECTORY ${dir}/internal)
    target_include_directories(${target} PRIVATE ${dir}/internal)
    target_include_directories(${target}_internal INTERFACE ${dir}/internal)
  endif()
  set_target_properties(${target} PROPERTIES DATAENTRY_INCLUDE_ROOT ${dir}/include)
endfunction()
