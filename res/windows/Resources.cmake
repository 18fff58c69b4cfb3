# scornsmith_windows_resources(<target> GUI|CONSOLE): gives a Windows executable its icon (made
# from the rendered icon PNGs), its version block and its manifest; GUI also marks it a window
# program and adds wxWidgets' own resources.
find_program(SCORNSMITH_MAGICK convert REQUIRED)
set(_scornsmith_res_dir ${CMAKE_CURRENT_LIST_DIR})
# Where res/images renders the icon; the command-line tool is configured before res/ is.
if(NOT SCORNSMITH_IMAGE_DIR)
  set(SCORNSMITH_IMAGE_DIR ${CMAKE_BINARY_DIR}/images CACHE PATH
      "Folder that receives the PNG images rendered from res/images")
endif()

function(scornsmith_windows_resources target kind)
  set(_out ${CMAKE_BINARY_DIR}/res/windows)
  set(_ico ${_out}/scornsmith.ico)
  if(NOT TARGET scornsmith_windows_icon)
    set(_pngs)
    foreach(size 16 32 48 256)
      list(APPEND _pngs ${SCORNSMITH_IMAGE_DIR}/icon-${size}.png)
    endforeach()
    add_custom_command(
      OUTPUT ${_ico}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${_out}
      COMMAND ${SCORNSMITH_MAGICK} ${_pngs} ${_ico}
      DEPENDS ${_pngs}
      COMMENT "Making the Windows icon"
      VERBATIM)
    add_custom_target(scornsmith_windows_icon DEPENDS ${_ico})
    add_dependencies(scornsmith_windows_icon scornsmith_png_images)
  endif()

  set(SCORNSMITH_RC_NAME ${target})
  get_target_property(_name ${target} OUTPUT_NAME)
  if(NOT _name)
    set(_name ${target})
  endif()
  set(SCORNSMITH_RC_FILE ${_name}.exe)
  if(kind STREQUAL "GUI")
    set(SCORNSMITH_RC_GUI 1)
    set(SCORNSMITH_RC_DESCRIPTION "Scornsmith, the insult composer")
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE TRUE)
  else()
    set(SCORNSMITH_RC_GUI 0)
    set(SCORNSMITH_RC_DESCRIPTION "Scornsmith command-line tool")
  endif()
  set(SCORNSMITH_RC_VERSION_DOTS "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
  set(SCORNSMITH_RC_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0")
  set(SCORNSMITH_RC_ICON ${_ico})
  set(SCORNSMITH_RC_MANIFEST ${_out}/${target}.manifest)
  configure_file(${_scornsmith_res_dir}/scornsmith.manifest.in ${SCORNSMITH_RC_MANIFEST} @ONLY)
  configure_file(${_scornsmith_res_dir}/scornsmith.rc.in ${_out}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${_out}/${target}.rc)
  set_source_files_properties(${_out}/${target}.rc PROPERTIES
    OBJECT_DEPENDS "${_ico};${SCORNSMITH_RC_MANIFEST}")
  add_dependencies(${target} scornsmith_windows_icon)
endfunction()
