target_sources(quorrel_runner PRIVATE accesslock.h password.cpp)
