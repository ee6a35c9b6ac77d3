# varnholm_test(NAME sources... LIBS libs...)
# One GoogleTest executable, registered with CTest test by test, run headless.
function(varnholm_test name)
  cmake_parse_arguments(VT "" "" "LIBS" ${ARGN})
  if(NOT BUILD_TESTING)
    return()
  endif()
  find_package(GTest REQUIRED)
  add_executable(${name} ${VT_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${VT_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE VARNHOLM_DATA_DIR="${VARNHOLM_DATA_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy"
    DISCOVERY_TIMEOUT 60)
endfunction()
