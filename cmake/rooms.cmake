# Each source folder is one library, a "room".

# add_room(pos/receipt USES pos_core) makes the library pos_receipt of that folder's files, less its main.cpp.
# USES names the rooms that it stands on, LINKS the outside libraries that only its own code calls.
function(add_room folder)
  cmake_parse_arguments(room "" "" "USES;LINKS" ${ARGN})
  string(REPLACE "/" "_" name ${folder})
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  file(GLOB compiled CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT compiled)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE project_options ${room_USES})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  # While this stamp stands, AUTOMOC overlooks a header that was added since the room was last built.
  file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
  target_link_libraries(${name} PUBLIC project_options ${room_USES} PRIVATE ${room_LINKS})
  target_precompile_headers(${name} REUSE_FROM source_headers)
endfunction()

# add_program(zentor backoffice/startup) makes an executable of a room and its main.cpp.
function(add_program name folder)
  string(REPLACE "/" "_" room ${folder})
  add_executable(${name} ${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE ${room})
  target_precompile_headers(${name} REUSE_FROM source_headers)
endfunction()
