# The main window, its controls, the message dialog and the options: the real
# windows offscreen, run from a copy of the program folder.
add_executable(test_ui
  ${CMAKE_CURRENT_LIST_DIR}/test_ui_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_ui_main_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_ui_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_ui_options.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_ui_controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_test_support.cpp)
target_include_directories(test_ui PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(test_ui PRIVATE squarrel_ui Qt6::Test GTest::gtest)
add_dependencies(test_ui squarrel_data)
gtest_discover_tests(test_ui DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 180)
