tavro_test(test_shell_music BgmMasterTest.cpp LIBS tavro_shell)
