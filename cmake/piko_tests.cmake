# How the project's tests are registered. Every test keeps the per-user
# settings store under its own build folder, never in the real home.
include(GoogleTest)

# piko_add_gtest(<executable> PREFIX <prefix> SOURCES <files...> LIBS <libraries...>)
# Each GoogleTest case becomes a CTest test named <prefix>.<suite>.<case>; they
# are listed when CTest runs, so a program that reads built data lists it then.
function(piko_add_gtest executable)
  cmake_parse_arguments(ARG "" "PREFIX" "SOURCES;LIBS" ${ARGN})
  add_executable(${executable} ${ARG_SOURCES})
  target_link_libraries(${executable} PRIVATE ${ARG_LIBS} GTest::gtest_main)
  gtest_discover_tests(${executable}
    TEST_PREFIX "${ARG_PREFIX}."
    PROPERTIES ENVIRONMENT "XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/xdg_config"
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 30)
endfunction()

# piko_add_qt_test(<prefix> <name> [SOURCES <files...>] LIBS <libraries...> [TIMEOUT <s>])
# A Qt Test program <prefix>_<name>, run offscreen as the CTest test <prefix>.<name>;
# its source defaults to <name>.cpp.
function(piko_add_qt_test prefix name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SOURCES)
    set(ARG_SOURCES ${name}.cpp)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 60)
  endif()
  add_executable(${prefix}_${name} ${ARG_SOURCES})
  target_link_libraries(${prefix}_${name} PRIVATE ${ARG_LIBS} Qt6::Test)
  add_test(NAME ${prefix}.${name} COMMAND ${prefix}_${name})
  set_tests_properties(${prefix}.${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/xdg_config"
    TIMEOUT ${ARG_TIMEOUT})
endfunction()
