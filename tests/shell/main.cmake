tavro_test(test_shell_main MainStartTest.cpp MainStoreTest.cpp MainAdsTest.cpp MainExeTest.cpp
           ${CMAKE_SOURCE_DIR}/tests/platform/services/TestHttpServer.cpp
           LIBS tavro_app tavro_shell)
add_dependencies(test_shell_main tavro)
target_compile_definitions(test_shell_main PRIVATE TAVRO_EXE="$<TARGET_FILE:tavro>")
