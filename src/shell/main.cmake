list(APPEND SHELL_SOURCES Main.cpp LoadingMC.cpp SaveNotice.cpp EffectLog.cpp ShellState.cpp)
