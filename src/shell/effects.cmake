list(APPEND SHELL_SOURCES SeRegister.cpp SeMaster.cpp SeSound.cpp)
