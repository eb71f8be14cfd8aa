target_sources(quorrel_runner PRIVATE form1.cpp form1.h)
