# Sources of the editor's access dialog, added to the editor's library.
set(QUORREL_EDITOR_ACCESS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/accesscheck.h
    ${CMAKE_CURRENT_LIST_DIR}/editorpassword.cpp ${CMAKE_CURRENT_LIST_DIR}/editorpassword.h
    ${CMAKE_CURRENT_LIST_DIR}/password.cpp
)
