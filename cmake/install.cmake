# Installation: the libraries with their public headers, a CMake package and a pkg-config
# file for each of the two (dataentry and dates), in the component "development"; uidemo in
# the component "program".
include(CMakePackageConfigHelpers)

set(DATAENTRY_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake)

foreach(target ${DATAENTRY_LAYERS} dataentry_library dates_library)
  get_target_property(root ${target} DATAENTRY_INCLUDE_ROOT)
  install(DIRECTORY ${root}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)
endforeach()

install(TARGETS dates_library EXPORT datesTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
install(TARGETS ${DATAENTRY_LAYERS} dataentry_library EXPORT dataentryTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
if(TARGET uidemo)
  install(TARGETS uidemo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/uidemo RENAME copyright
          COMPONENT program)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/libdataentry-dev RENAME copyright
        COMPONENT development)

file(RELATIVE_PATH DATAENTRY_PC_TO_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" DATAENTRY_PC_TO_PREFIX "${DATAENTRY_PC_TO_PREFIX}")

foreach(package dates dataentry)
  install(EXPORT ${package}Targets NAMESPACE ${package}::
          DESTINATION ${DATAENTRY_CMAKE_DIR}/${package} COMPONENT development)
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/${package}Config.cmake.in
                                ${PROJECT_BINARY_DIR}/${package}Config.cmake
                                INSTALL_DESTINATION ${DATAENTRY_CMAKE_DIR}/${package})
  write_basic_package_version_file(${PROJECT_BINARY_DIR}/${package}ConfigVersion.cmake
                                   VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
  install(FILES ${PROJECT_BINARY_DIR}/${package}Config.cmake
                ${PROJECT_BINARY_DIR}/${package}ConfigVersion.cmake
          DESTINATION ${DATAENTRY_CMAKE_DIR}/${package} COMPONENT development)
  # pkg-config: paths relative to the folder the file is found in, so that the installed
  # tree may move.
  configure_file(${PROJECT_SOURCE_DIR}/cmake/${package}.pc.in
                 ${PROJECT_BINARY_DIR}/${package}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${package}.pc
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT development)
endforeach()
