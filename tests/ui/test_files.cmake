# Game files, the command line, the file-type registration at start-up and the
# top-ten table, through the real windows offscreen, run from a copy of the
# program folder in a temporary home.
file(GLOB FILES_TEST_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/test_files*.cpp ${CMAKE_CURRENT_LIST_DIR}/test_top10*.cpp)
add_executable(test_files ${FILES_TEST_SOURCES}
  ${CMAKE_CURRENT_LIST_DIR}/test_turn_flow_support.cpp)
target_include_directories(test_files PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(test_files PRIVATE squarrel_ui Qt6::Test GTest::gtest)
add_dependencies(test_files squarrel_data)
gtest_discover_tests(test_files DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 180)
