# The Debian package, made with "cpack -G DEB" in the build directory (the package preset's build
# has Debian's hardening flags). Library dependencies are computed from the installed programs by
# dpkg-shlibdeps.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME scornsmith)
set(CPACK_PACKAGE_VENDOR "The Scornsmith developers")
set(CPACK_PACKAGE_CONTACT ${SCORNSMITH_MAINTAINER})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "silly little program that composes insults")
# Lines of at most 80 characters, as the package tools show them.
set(CPACK_PACKAGE_DESCRIPTION
    "Scornsmith composes insults in an Arabian, a Shakespearean or a modern style,\n\
keeps a history of each style and copies the insults to the clipboard.\n\
The command-line tool scornsmith-cli prints insults and packs your own word\n\
lists into data files.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# After the strip, the programs also lose the compiler's .comment and .note sections, as Debian's
# own packaging tools remove them.
set(CPACK_SCORNSMITH_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/StripNotes.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The programs are in /usr/bin, not in the games section's /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${SCORNSMITH_WEB_PAGE_ADDRESS})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The feedback mail goes through xdg-email; without it the program says so and goes on.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# cpack installs the components one by one, which writes install_manifest_<component>.txt and
# leaves install_manifest.txt, the list for uninstalling a "cmake --install", alone: otherwise it
# would then name the package's files under /usr.
get_cmake_property(_components COMPONENTS)
if(_components)
  set(CPACK_INSTALL_CMAKE_PROJECTS)
  foreach(component IN LISTS _components)
    list(APPEND CPACK_INSTALL_CMAKE_PROJECTS ${CMAKE_BINARY_DIR} ${PROJECT_NAME} ${component} /)
  endforeach()
endif()

include(CPack)
