target_sources(quorrel_runner PRIVATE form3.cpp form3.h grade.cpp grade.h)
