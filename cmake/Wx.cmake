# scornsmith_wx: wxWidgets' core and base libraries with the include directories, flags and
# definitions they need, the one target through which anything links wxWidgets.
find_package(wxWidgets REQUIRED COMPONENTS core base)
add_library(scornsmith_wx INTERFACE)
target_include_directories(scornsmith_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_options(scornsmith_wx INTERFACE ${wxWidgets_CXX_FLAGS})
target_compile_definitions(scornsmith_wx INTERFACE ${wxWidgets_DEFINITIONS})
target_link_libraries(scornsmith_wx INTERFACE ${wxWidgets_LIBRARIES})
