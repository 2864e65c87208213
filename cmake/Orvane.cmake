# Warnings for our own code.
add_library(orvane_warnings INTERFACE)
target_compile_options(orvane_warnings INTERFACE -Wall -Wextra -Wno-unused-parameter $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)

# A test executable for one area: every .cpp in tests/<area>/, discovered by ctest.
function(orvane_add_test_area area)
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${area}/*.cpp)
  if(NOT _sources)
    return()
  endif()
  set(_target tests_${area})
  add_executable(${_target} ${_sources})
  target_link_libraries(${_target} PRIVATE orvane_test_support ${ARGN})
  add_dependencies(${_target} orvane_data)
  gtest_discover_tests(${_target} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${area})
endfunction()
