# orv_library(<folder> [dependencies...])
# The library orv_<folder>, made of the folder's sources except main.cpp and counted_new.cpp.
# It links only what it may call, so a call in the wrong direction fails to link.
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
