# Debian packages, made by `cpack -G DEB` in a Release build: one per install component.
#   libdataentry-dev  the headers, static libraries, CMake package and pkg-config files of
#                     dataentry and dates (component "development");
#   uidemo            the demonstration program (component "program").
# Two packages, so that whoever wants the program does not take the development files and
# whoever builds on the libraries does not take the program. The program's C++ runtime is
# linked in, so its package depends only on what dpkg-shlibdeps finds it loads.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dataentry)
set(CPACK_PACKAGE_VENDOR "The dataentry developers")
set(CPACK_PACKAGE_CONTACT "The dataentry developers <dataentry@localhost>")
# Each package's description begins with its own synopsis line. CPackDeb puts the project's
# summary before a component's description unless the summary is CPack's default, so it is
# left at that default.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_COMPONENTS_ALL development program)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libdataentry-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
# The CMake package finds tinfo and utf8proc through pkg-config.
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "libncurses-dev, libutf8proc-dev, pkgconf | pkg-config")
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
    "Text-mode data-entry and calendar-date libraries for C++20
dataentry draws full-screen data-entry forms in a terminal: text, integer,
real, yes/no and date fields, keyboard navigation between fields and screens,
an error line, colour and monochrome modes. dates does date arithmetic and
date texts. This package holds the headers, the static libraries, and the
CMake package and pkg-config files of both.")

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME uidemo)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION
    "Demonstration of the dataentry and dates libraries
uidemo shows the dataentry library's fields and screens and the dates
library's date arithmetic in a full-screen terminal program: a five-screen
data-entry demonstration, a dates demonstration and a colour settings screen.")

include(CPack)
