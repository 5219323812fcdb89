# Test executables: GoogleTest cross-built for Win32 and run by ctest through Wine.
#
# add_unit_test(<name> SOURCES <files...> [LIBS <targets...>])
#   A console test executable; its narrow strings are code page 949 like program code. Unit tests
#   share no display or registry key, so ctest may run them in parallel.
#
# add_e2e_test(<name> SOURCES <files...> [PROGRAMS <program targets...>])
#   A test executable linked with the end-to-end driver, built after the programs it starts. Its
#   sources stay UTF-8: it compares wide texts, and its messages are read in UTF-8 logs. It
#   gives real input on the one test display, so ctest runs it alone (RUN_SERIAL). It learns where
#   things are from its environment:
#     E2E_BIN_DIR   Windows path of the folder with the programs (build/bin)
#     E2E_RUN_DIR   Windows path of a folder of its own for captures of failing tests
#     E2E_BELL_FILE Windows path of the bell counter's file (set by ./test, not here)

if(NOT TARGET gtest)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)  # GoogleTest's own Win32 threading instead
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # Not our code: its warnings are not ours to fix.
  foreach(t gtest gtest_main gmock gmock_main)
    target_compile_options(${t} PRIVATE -w)
  endforeach()
endif()

set(KSP_TEST_BIN_DIR ${CMAKE_BINARY_DIR}/tests/bin)
# Runs a test executable through Wine, see the script for why not ctest's emulator directly.
set(KSP_RUN_WINE_TEST ${CMAKE_SOURCE_DIR}/tests/tools/run-wine-test)

# Wine maps Z: to the Unix root, so a Unix path is a Windows path after Z:.
function(ksp_windows_path out path)
  string(REPLACE "/" "\\" win "${path}")
  set(${out} "Z:${win}" PARENT_SCOPE)
endfunction()

function(ksp_test_target name)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KSP_TEST_BIN_DIR})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

function(add_unit_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  ksp_test_target(${name})
  target_compile_options(${name} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-fexec-charset=CP949>)
  target_link_libraries(${name} PRIVATE ${T_LIBS} gmock gtest_main)
  add_test(NAME ${name} COMMAND ${KSP_RUN_WINE_TEST} $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES TIMEOUT 120 LABELS unit)
endfunction()

function(add_e2e_test name)
  cmake_parse_arguments(T "" "" "SOURCES;PROGRAMS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  ksp_test_target(${name})
  target_link_libraries(${name} PRIVATE e2e_driver)
  # Programs are declared before tests/. One that is not there yet is left out here; the test then
  # fails when it starts it, saying so, instead of breaking the whole build.
  foreach(program ${T_PROGRAMS})
    if(TARGET ${program})
      add_dependencies(${name} ${program})
    else()
      message(STATUS "${name}: program ${program} is not part of the build yet")
    endif()
  endforeach()
  # The agent the driver loads into a program to read its menus.
  add_dependencies(${name} e2e_agent)
  ksp_windows_path(bin_dir ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  ksp_windows_path(run_dir ${CMAKE_BINARY_DIR}/test-runs/${name})
  add_test(NAME ${name} COMMAND ${KSP_RUN_WINE_TEST} $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE TIMEOUT 300 LABELS e2e
                       ENVIRONMENT "E2E_BIN_DIR=${bin_dir};E2E_RUN_DIR=${run_dir}")
endfunction()
