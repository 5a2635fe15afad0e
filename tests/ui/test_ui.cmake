# The main window, its controls, the message dialog and the options: the real
# windows offscreen, run from a copy of the program folder.
add_executable(test_ui
  ${CMAKE_CURRENT_LIST_DIR}/test_ui_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_ui_main_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_ui_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_ui_options.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_ui_expert_option.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_ui_controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_test_support.cpp)
target_include_directories(test_ui PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(test_ui PRIVATE squarrel_ui squarrel_sound_player Qt6::Test GTest::gtest)
add_dependencies(test_ui squarrel_data)
gtest_discover_tests(test_ui DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 180)

# The real program on the X display that scripts/test.sh starts.
add_executable(test_ui_window
  ${CMAKE_CURRENT_LIST_DIR}/window_start_test.cpp ${CMAKE_CURRENT_LIST_DIR}/ui_test_support.cpp)
target_include_directories(test_ui_window PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(test_ui_window PRIVATE squarrel_ui Qt6::Test GTest::gtest)
add_dependencies(test_ui_window squarrel squarrel_data)
gtest_discover_tests(test_ui_window DISCOVERY_TIMEOUT 60
  PROPERTIES LABELS window ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)

# A click sound recorded from the PulseAudio null sink "nul".
add_executable(test_ui_sound
  ${CMAKE_CURRENT_LIST_DIR}/sound_sink_test.cpp ${CMAKE_CURRENT_LIST_DIR}/ui_test_support.cpp)
target_include_directories(test_ui_sound PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(test_ui_sound PRIVATE squarrel_ui Qt6::Test GTest::gtest)
add_dependencies(test_ui_sound squarrel_data)
# The tests that record the sink, and the one that plays many sounds, take
# turns with every other test that sounds into it.
gtest_discover_tests(test_ui_sound DISCOVERY_TIMEOUT 60
  PROPERTIES LABELS sound RESOURCE_LOCK null_sink ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)

# The program links no sound or socket library; the modules do.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME NeededLibraries
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/needed_libraries_test.py
                 $<TARGET_FILE:squarrel> $<TARGET_FILE:squarrel_sound_module>
                 $<TARGET_FILE:squarrel_net_module>)
