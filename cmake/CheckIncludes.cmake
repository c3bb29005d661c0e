# cmake -D RULES=<file> -P cmake/CheckIncludes.cmake, which orv_include_rules_test runs.
# Reads every source and header under src/ and fails, naming the file and the include, where one
# includes a header of a folder that its own folder may not use. RULES sets may_use_<folder> to the
# folders whose headers <folder> may include, its own among them; a folder without it has no
# library.
cmake_minimum_required(VERSION 3.22)
include(${RULES})

get_filename_component(source_dir ${CMAKE_CURRENT_LIST_DIR}/../src ABSOLUTE)
file(GLOB_RECURSE files RELATIVE ${source_dir} ${source_dir}/*.cpp ${source_dir}/*.h)
list(SORT files)

# The line of `file` on which `text` is first found, from 1.
function(line_number file text result)
  file(READ ${source_dir}/${file} contents)
  string(FIND "${contents}" "${text}" offset)
  string(SUBSTRING "${contents}" 0 ${offset} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks count)
  math(EXPR number "${count} + 1")
  set(${result} ${number} PARENT_SCOPE)
endfunction()

set(broken FALSE)
foreach(file IN LISTS files)
  string(REGEX REPLACE "/.*" "" folder "${file}")
  if(NOT DEFINED may_use_${folder})
    message(NOTICE "src/${file}: src/${folder} is the folder of no library in src/CMakeLists.txt")
    set(broken TRUE)
    continue()
  endif()
  get_filename_component(directory ${file} DIRECTORY)
  file(STRINGS ${source_dir}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
      continue()
    endif()
    set(name ${CMAKE_MATCH_2})
    # As the compiler looks: a quoted name beside the file first, then any name under src/. A name
    # found in neither, or found outside src/, is a header of the system or of the build.
    if(CMAKE_MATCH_1 STREQUAL "\"" AND EXISTS ${source_dir}/${directory}/${name})
      cmake_path(SET header NORMALIZE "${directory}/${name}")
    elseif(EXISTS ${source_dir}/${name})
      cmake_path(SET header NORMALIZE "${name}")
    else()
      continue()
    endif()
    if(header MATCHES "^\\.\\./")
      continue()
    endif()
    string(REGEX REPLACE "/.*" "" used "${header}")
    if(NOT used IN_LIST may_use_${folder})
      line_number(${file} "${line}" number)
      list(JOIN may_use_${folder} ", " permitted)
      message(NOTICE "src/${file}:${number}: ${line}\n"
        "  src/${folder} may include only the headers of ${permitted}, not of ${used}")
      set(broken TRUE)
    endif()
  endforeach()
endforeach()

if(broken)
  message(FATAL_ERROR
    "The files above break the order of the folders that src/CMakeLists.txt gives.")
endif()
