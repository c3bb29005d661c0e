# orv_embed_texts(<target> <include file> <text files...>)
# Gives the target an include file of initialisers, {"NAME", "contents"}, one for each text file.
# Changing a text makes it again.
function(orv_embed_texts target include_file)
  set(initialisers "")
  foreach(path IN LISTS ARGN)
    cmake_path(GET path STEM name)
    file(READ ${path} text)
    string(APPEND initialisers "{\"${name}\", R\"embedded(${text})embedded\"},\n")
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARGN})

  set(directory ${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded)
  file(CONFIGURE OUTPUT ${directory}/${include_file} CONTENT "@initialisers@" @ONLY)
  target_include_directories(${target} PRIVATE ${directory})
endfunction()
