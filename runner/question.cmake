target_sources(quorrel_runner PRIVATE
    faces.cpp faces.h
    form1.cpp form1answers.cpp form1.h
    markerbox.cpp markerbox.h
    shorthelp.cpp shorthelp.h
    wave.cpp wave.h
)
