# The planner program in a real window under Xvfb (included by tests/e2e/CMakeLists.txt). Screenshots
# of each run go to artifacts/e2e-app/ of the build folder.
add_test(NAME e2e.app
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/app_e2e.sh $<TARGET_FILE:OxProjectApp>
                 ${CMAKE_BINARY_DIR}/artifacts/e2e-app)
set_tests_properties(e2e.app PROPERTIES TIMEOUT 300)

add_test(NAME e2e.app.close
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/app_close_e2e.sh $<TARGET_FILE:OxProjectApp>
                 ${CMAKE_BINARY_DIR}/artifacts/e2e-app-close)
set_tests_properties(e2e.app.close PROPERTIES TIMEOUT 120)

add_test(NAME e2e.app.desktop
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/app_desktop_e2e.sh $<TARGET_FILE:OxProjectApp>
                 ${CMAKE_BINARY_DIR}/artifacts/e2e-app-desktop)
set_tests_properties(e2e.app.desktop PROPERTIES TIMEOUT 240)

add_test(NAME e2e.app.edit
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/app_edit_e2e.sh $<TARGET_FILE:OxProjectApp>
                 ${CMAKE_BINARY_DIR}/artifacts/e2e-app-edit)
set_tests_properties(e2e.app.edit PROPERTIES TIMEOUT 180)
