# varnholm_test(NAME sources... LIBS libs... [FIXTURE name])
# One GoogleTest executable, registered with CTest test by test, run headless; with FIXTURE,
# each test needs that CTest fixture.
function(varnholm_test name)
  cmake_parse_arguments(VT "" "FIXTURE" "LIBS" ${ARGN})
  if(NOT BUILD_TESTING)
    return()
  endif()
  find_package(GTest REQUIRED)
  add_executable(${name} ${VT_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${VT_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE VARNHOLM_DATA_DIR="${VARNHOLM_DATA_DIR}")
  include(GoogleTest)
  # The fixture comes first: the environment's list spreads over the words after it.
  set(fixture "")
  if(VT_FIXTURE)
    set(fixture FIXTURES_REQUIRED ${VT_FIXTURE})
  endif()
  gtest_discover_tests(${name}
    PROPERTIES ${fixture} ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy"
    DISCOVERY_TIMEOUT 60)
endfunction()
