# Tests of the windows: real widgets on the offscreen platform, answered by a scripted host.
# The Windows build takes the program as a whole, the laid folder driven under wine (e2e); the
# windows' own tests run on Linux, their fixtures being POSIX ones (pipes, fork, host tools).
if(WIN32)
  add_subdirectory(e2e)
  return()
endif()
find_package(Qt6 REQUIRED COMPONENTS Test)

add_library(brevano_qt_test_support STATIC
  support/scripted_host.cpp
  support/qt_test_main.cpp
  support/temp_folder.cpp
  support/child_process_posix.cpp)
target_include_directories(brevano_qt_test_support PUBLIC ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(brevano_qt_test_support PUBLIC brevano_ui Qt6::Test GTest::gtest brevano_common)
set_target_properties(brevano_qt_test_support PROPERTIES AUTOMOC ON)

# A test program with widgets: the sources given, with the application object made once.
function(brevano_ui_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} brevano_qt_test_support)
  target_precompile_headers(${name} PRIVATE ${BREVANO_TEST_HEADERS} <QApplication> <QComboBox> <QDialog> <QLabel>
                            <QLineEdit> <QPushButton> <QTest>)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false")
endfunction()

# A test program whose cards are saved meanwhile by another station, a real process.
function(brevano_uses_other_station name)
  target_compile_definitions(${name} PRIVATE BREVANO_ARCHIVE_WORKER="$<TARGET_FILE:archive_worker>")
  add_dependencies(${name} archive_worker)
endfunction()

add_subdirectory(ui)
add_subdirectory(report)
add_subdirectory(app)
foreach(windows_folder patients certificates exports)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${windows_folder}/CMakeLists.txt)
    add_subdirectory(${windows_folder})
  endif()
endforeach()
add_subdirectory(faults)
add_subdirectory(e2e)
add_subdirectory(screenshots)
