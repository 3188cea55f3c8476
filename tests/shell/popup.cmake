tavro_test(test_shell_popup PopUpTest.cpp MyUtilTest.cpp LIBS tavro_shell)
