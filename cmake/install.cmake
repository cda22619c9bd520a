# Installation: the libraries with their public headers, a CMake package and a pkg-config
# file for each of the two (dataentry and dates), and uidemo.
include(CMakePackageConfigHelpers)

set(UI_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake)

foreach(target ${UI_DATAENTRY_LAYERS} dataentry_library dates_library)
  get_target_property(root ${target} UI_INCLUDE_ROOT)
  install(DIRECTORY ${root}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
endforeach()

install(TARGETS dates_library EXPORT datesTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(TARGETS ${UI_DATAENTRY_LAYERS} dataentry_library EXPORT dataentryTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
if(TARGET uidemo)
  install(TARGETS uidemo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/uidemo)

file(RELATIVE_PATH UI_PC_TO_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" UI_PC_TO_PREFIX "${UI_PC_TO_PREFIX}")

foreach(package dates dataentry)
  install(EXPORT ${package}Targets NAMESPACE ${package}:: DESTINATION ${UI_CMAKE_DIR}/${package})
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/${package}Config.cmake.in
                                ${PROJECT_BINARY_DIR}/${package}Config.cmake
                                INSTALL_DESTINATION ${UI_CMAKE_DIR}/${package})
  write_basic_package_version_file(${PROJECT_BINARY_DIR}/${package}ConfigVersion.cmake
                                   VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
  install(FILES ${PROJECT_BINARY_DIR}/${package}Config.cmake
                ${PROJECT_BINARY_DIR}/${package}ConfigVersion.cmake
          DESTINATION ${UI_CMAKE_DIR}/${package})
  # pkg-config: paths relative to the folder the file is found in, so that the installed
  # tree may move.
  configure_file(${PROJECT_SOURCE_DIR}/cmake/${package}.pc.in
                 ${PROJECT_BINARY_DIR}/${package}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${package}.pc
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()
