# scornsmith_publish_headers(<target> <folder>)
# Lets <target> and whatever links it include the headers of <folder> as "<name>/file.h", <name>
# being the folder's own name, and nothing else beside that folder: the target publishes an
# include root of its own in the build tree that holds a single link, <name>, to the folder. A
# library that includes another layer's headers without linking it therefore fails to compile.
function(scornsmith_publish_headers target folder)
  get_filename_component(_folder "${folder}" ABSOLUTE)
  get_filename_component(_name "${_folder}" NAME)
  set(_root ${CMAKE_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${_root})
  file(CREATE_LINK ${_folder} ${_root}/${_name} SYMBOLIC)
  get_target_property(_type ${target} TYPE)
  if(_type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${_root})
  else()
    target_include_directories(${target} PUBLIC ${_root})
  endif()
endfunction()
