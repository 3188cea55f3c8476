tavro_test(test_shell_effects SeMasterTest.cpp SeRegisterTest.cpp LIBS tavro_shell)
