# The Record Editor's forms and file procedures live in a library so that tests drive them.
add_library(quorrel_editor STATIC
    fileerror.cpp fileerror.h
    recordfile.cpp recordfile.h
    opendatafile.cpp opendatafile.h
    safereplace.cpp safereplace.h
    recordview.h
    recordstore.cpp recordstore.h
    fieldtextbox.cpp fieldtextbox.h
    fieldlinebox.cpp fieldlinebox.h
    mnuedit.cpp mnuedit.h
    startfor.cpp startfor.h
    ${QUORREL_EDITOR_ACCESS_SOURCES}
)
target_include_directories(quorrel_editor PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(quorrel_editor PUBLIC quorrel_platform)

add_executable(pennick WIN32 main.cpp)
target_link_libraries(pennick PRIVATE quorrel_editor)
set_target_properties(pennick PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QUORREL_STAGE_DIR})
install(TARGETS pennick RUNTIME DESTINATION .)
