# With SCORNSMITH_DPKG_BUILDFLAGS, every program is compiled and linked with the flags Debian
# builds its packages with (dpkg-buildflags, all hardening features on: fortified functions,
# stack protector, read-only relocations, immediate binding), as the package preset does.
option(SCORNSMITH_DPKG_BUILDFLAGS "Compile and link with Debian's package flags (dpkg-buildflags)" OFF)
if(SCORNSMITH_DPKG_BUILDFLAGS)
  find_program(SCORNSMITH_DPKG_BUILDFLAGS_PROGRAM dpkg-buildflags REQUIRED)
  foreach(_kind CPPFLAGS CFLAGS CXXFLAGS LDFLAGS)
    # Run in the source tree, whose path the file-prefix map then turns into ".".
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${SCORNSMITH_DPKG_BUILDFLAGS_PROGRAM} --get ${_kind}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      OUTPUT_VARIABLE _dpkg_${_kind}
      OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  string(APPEND CMAKE_C_FLAGS " ${_dpkg_CPPFLAGS} ${_dpkg_CFLAGS}")
  string(APPEND CMAKE_CXX_FLAGS " ${_dpkg_CPPFLAGS} ${_dpkg_CXXFLAGS}")
  foreach(_kind EXE SHARED MODULE)
    string(APPEND CMAKE_${_kind}_LINKER_FLAGS " ${_dpkg_LDFLAGS}")
  endforeach()
  if(SCORNSMITH_SANITIZE)
    message(FATAL_ERROR "SCORNSMITH_DPKG_BUILDFLAGS and SCORNSMITH_SANITIZE do not go together")
  endif()
endif()
