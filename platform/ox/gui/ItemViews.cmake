# The toolkit's item views (tree and list) with their selections and Qt adapter models; included by the
# OxGui library's CMakeLists after the library is declared.
target_sources(OxGui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/OxListSelection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OxListSelection.h
    ${CMAKE_CURRENT_LIST_DIR}/OxListView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OxListView.h
    ${CMAKE_CURRENT_LIST_DIR}/OxQtListModelAdapter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OxQtListModelAdapter.h
    ${CMAKE_CURRENT_LIST_DIR}/OxQtRowDelegate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OxQtRowDelegate.h
    ${CMAKE_CURRENT_LIST_DIR}/OxQtTreeModelAdapter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OxQtTreeModelAdapter.h
    ${CMAKE_CURRENT_LIST_DIR}/OxQtTreeWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OxQtTreeWidget.h
    ${CMAKE_CURRENT_LIST_DIR}/OxTreeColumn.h
    ${CMAKE_CURRENT_LIST_DIR}/OxTreeSelection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OxTreeSelection.h
    ${CMAKE_CURRENT_LIST_DIR}/OxTreeView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OxTreeView.h
)
