# Adds every direct sub-folder of the current source folder that holds a CMakeLists.txt,
# so a new tool, test area or benchmark needs no edit of its parent.
function(roadlog_add_child_folders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# Registers a test executable with CTest; widgets run on Qt's offscreen platform, and video
# views on the scaler path whatever the display offers (tests that read the pictures the
# engine converts expect it; the GL path has its own test).
function(roadlog_register_test name)
  cmake_parse_arguments(ARG "" "" "LABELS" ${ARGN})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    ROADLOG_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    ROADLOG_TESTDATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    ROADLOG_BINARY_DIR="${PROJECT_BINARY_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_DISABLE_SANDBOX=1;ROADLOG_VIDEO=software"
    TIMEOUT 120)
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()

# roadlog_add_gtest(NAME SOURCES a.cpp b.cpp LIBS roadlog_core [LABELS x]): a GoogleTest executable.
function(roadlog_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  roadlog_register_test(${name} LABELS ${ARG_LABELS})
endfunction()

# roadlog_add_qtest(NAME SOURCES a.cpp LIBS roadlog_ui [LABELS x]): a Qt Test executable.
function(roadlog_add_qtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
  roadlog_register_test(${name} LABELS ${ARG_LABELS})
endfunction()
