# Helpers every part of the tree uses to declare its targets.

# add_program(<Name> SOURCES <files...> RC <script.rc> [LIBS <targets...>])
# A 32-bit Windows GUI program written to bin/<Name>.exe. Its narrow strings are code page 949.
function(add_program name)
  cmake_parse_arguments(P "" "RC" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} WIN32 ${P_SOURCES} ${P_RC})
  target_compile_options(${name} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-fexec-charset=CP949>)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/shell)
  target_link_libraries(${name} PRIVATE ${P_LIBS} framework)
  if(P_RC)
    set_property(SOURCE ${P_RC} APPEND PROPERTY INCLUDE_DIRECTORIES
                 ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/shell ${CMAKE_SOURCE_DIR}/framework/res)
  endif()
endfunction()

