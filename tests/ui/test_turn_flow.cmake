# The turn-flow and new-game dialog tests: the real windows, offscreen, run
# from a copy of the program folder (images/, sounds/ beside the executable).
file(GLOB TURN_FLOW_TEST_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/test_turn_flow*.cpp ${CMAKE_CURRENT_LIST_DIR}/test_newgame*.cpp)
add_executable(test_turn_flow ${TURN_FLOW_TEST_SOURCES})
target_include_directories(test_turn_flow PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(test_turn_flow PRIVATE squarrel_ui Qt6::Test GTest::gtest)
add_dependencies(test_turn_flow squarrel_data)
gtest_discover_tests(test_turn_flow DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 180)
