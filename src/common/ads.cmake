# The web-view ads and their filter list.
list(APPEND COMMON_SOURCES AdContext.cpp AdDispatcher.cpp AdPage.cpp Ad.cpp AD_NG.cpp AdZengamen.cpp AdAppJisha.cpp)
