list(APPEND SHELL_SOURCES BgmMaster.cpp)
