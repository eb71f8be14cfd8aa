target_sources(quorrel_runner PRIVATE
    aboutbox.cpp aboutbox.h
    helptext.cpp helptext.h
    loadtest.cpp loadtest.h
    pictures.cpp pictures.h
    runnerapp.cpp runnerapp.h
    startfor.cpp startfor.h
    startfrm.cpp startfrm.h
)
