# Tests of the toolkit's item views; included by the OxGuiTests CMakeLists after the executable is declared.
find_package(Qt6 REQUIRED COMPONENTS Test Widgets)
target_sources(OxGuiTests PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/OxListViewTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OxTreeViewTest.cpp
)
target_link_libraries(OxGuiTests PRIVATE Qt6::Test Qt6::Widgets)
