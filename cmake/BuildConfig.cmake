# Settings fixed when the program is built, checked here and written into one generated header,
# scornsmith/build_config.h, available through the interface target scornsmith_config.

set(SCORNSMITH_DATA_KEY "qW7#pLx2!vR9z" CACHE STRING
    "Scrambling key of the data file: exactly 13 printable ASCII characters")
set(SCORNSMITH_FEEDBACK_ADDRESS "feedback@scornsmith.example" CACHE STRING
    "Mail address that receives feedback")
set(SCORNSMITH_WEB_PAGE_ADDRESS "https://scornsmith.example/" CACHE STRING
    "Web page where new versions are published")
set(SCORNSMITH_PROGRAM_PAGE_ADDRESS "https://scornsmith.example/scornsmith.html" CACHE STRING
    "Web page of this program")

string(LENGTH "${SCORNSMITH_DATA_KEY}" _key_length)
if(NOT _key_length EQUAL 13)
  message(FATAL_ERROR "SCORNSMITH_DATA_KEY must be exactly 13 characters long, not ${_key_length}")
endif()
if(NOT SCORNSMITH_DATA_KEY MATCHES "^[ -~]+$")
  message(FATAL_ERROR "SCORNSMITH_DATA_KEY must hold printable ASCII characters only")
endif()

# Makes VALUE safe inside a C string literal.
function(scornsmith_c_string out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

scornsmith_c_string(SCORNSMITH_DATA_KEY_C "${SCORNSMITH_DATA_KEY}")
scornsmith_c_string(SCORNSMITH_FEEDBACK_ADDRESS_C "${SCORNSMITH_FEEDBACK_ADDRESS}")
scornsmith_c_string(SCORNSMITH_WEB_PAGE_ADDRESS_C "${SCORNSMITH_WEB_PAGE_ADDRESS}")
scornsmith_c_string(SCORNSMITH_PROGRAM_PAGE_ADDRESS_C "${SCORNSMITH_PROGRAM_PAGE_ADDRESS}")
# The one copyright and licence text of --version, the About box, the Windows version resources
# and the installer. The first lines of LICENSE say the same.
set(SCORNSMITH_COPYRIGHT "Copyright (c) 2026 The Scornsmith developers")
set(SCORNSMITH_LICENSE
    "Released under the MIT License. There is NO WARRANTY, to the extent permitted by law.")
scornsmith_c_string(SCORNSMITH_COPYRIGHT_C "${SCORNSMITH_COPYRIGHT}")
scornsmith_c_string(SCORNSMITH_LICENSE_C "${SCORNSMITH_LICENSE}")
scornsmith_c_string(SCORNSMITH_INSTALL_DATA_DIR_C
                    "${CMAKE_INSTALL_FULL_DATADIR}/scornsmith")

set(SCORNSMITH_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_SOURCE_DIR}/src/config/build_config.h.in
               ${SCORNSMITH_GENERATED_DIR}/scornsmith/build_config.h @ONLY)
add_library(scornsmith_config INTERFACE)
target_include_directories(scornsmith_config INTERFACE ${SCORNSMITH_GENERATED_DIR})
