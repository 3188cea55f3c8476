list(APPEND SHELL_SOURCES Main.cpp LoadingMC.cpp EffectLog.cpp ShellState.cpp)
