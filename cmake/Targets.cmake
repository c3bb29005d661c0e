# orv_library(<folder> [dependencies...])
# The library orv_<folder>, made of the folder's sources except main.cpp and counted_new.cpp.
# It links only what it may call; orv_include_rules_test checks that the folder includes no more.
function(orv_library folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/(main|counted_new)\\.cpp$")
  add_library(orv_${folder} STATIC ${sources})
  target_include_directories(orv_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(orv_${folder} PUBLIC ${ARGN})
endfunction()

# Everything in bin/.
add_custom_target(programs)

# orv_program(<file name> <folder>)
# A program in bin/: the folder's main.cpp over the folder's library, on the counted heap.
function(orv_program name folder)
  add_executable(${name} ${PROJECT_SOURCE_DIR}/src/${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE orv_counted_new orv_${folder})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  add_dependencies(programs ${name})
endfunction()

# orv_tests(<folder> [dependencies...])
# The test program <folder>_tests, made of every *_test.cpp under tests/<folder>. ctest names each
# test <folder>.<its own name>, parameterised ones too, so the rest is a --gtest_filter.
function(orv_tests folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*_test.cpp)
  add_executable(${folder}_tests ${sources})
  target_link_libraries(${folder}_tests PRIVATE ${ARGN} orv_test_support GTest::gmock_main)
  gtest_discover_tests(${folder}_tests
    TEST_PREFIX ${folder}. NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST)
endfunction()

# The folders whose headers the folder's files may include besides its own: those of the libraries
# that orv_<folder> links, directly or through the libraries it links.
function(orv_used_folders folder result)
  set(used "")
  set(pending orv_${folder})
  while(pending)
    list(POP_FRONT pending library)
    get_target_property(linked ${library} LINK_LIBRARIES)
    foreach(dependency IN LISTS linked)
      if(NOT TARGET ${dependency} OR NOT dependency MATCHES "^orv_(.+)$")
        continue()
      endif()
      set(dependency_folder ${CMAKE_MATCH_1})
      if(NOT dependency_folder IN_LIST used)
        list(APPEND used ${dependency_folder})
        list(APPEND pending ${dependency})
      endif()
    endforeach()
  endwhile()
  set(${result} ${used} PARENT_SCOPE)
endfunction()

# orv_include_rules_test(<test name>)
# A test that fails, naming the file and the include, when a source or header under src/ (main.cpp
# and counted_new.cpp included) includes a header of a folder that its own folder may not use.
# What each folder may use is read from the libraries that src/CMakeLists.txt has made, so the rules
# and the links cannot differ; call it after them.
function(orv_include_rules_test name)
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/src
    ${PROJECT_SOURCE_DIR}/src/*)
  set(rules "")
  foreach(folder IN LISTS entries)
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/src/${folder} AND TARGET orv_${folder})
      orv_used_folders(${folder} used)
      list(JOIN used " " used)
      string(APPEND rules "set(may_use_${folder} ${folder} ${used})\n")
    endif()
  endforeach()
  set(rules_file ${CMAKE_CURRENT_BINARY_DIR}/include_rules.cmake)
  file(CONFIGURE OUTPUT ${rules_file} CONTENT "@rules@" @ONLY)
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND}
    -D RULES=${rules_file} -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
endfunction()
