# The test file selection lock and the runner's access dialog.
target_sources(quorrel_runner PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/accesslock.h
    ${CMAKE_CURRENT_LIST_DIR}/accessdialog.cpp ${CMAKE_CURRENT_LIST_DIR}/accessdialog.h
    ${CMAKE_CURRENT_LIST_DIR}/password.cpp
)

# The installation settings both programs read: the authorize code in force until it is
# changed, and the state folder. Staged beside the programs at build time and installed
# with them. The portable program folder keeps its state beside the programs; the
# package configures the same file with its own state folder (packaging/).
set(QUORREL_STATE_FOLDER "")
configure_file(${CMAKE_CURRENT_LIST_DIR}/quorrel.ini.in ${CMAKE_CURRENT_BINARY_DIR}/quorrel.ini @ONLY NEWLINE_STYLE CRLF)
add_custom_command(OUTPUT ${QUORREL_STAGE_DIR}/quorrel.ini
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORREL_STAGE_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_BINARY_DIR}/quorrel.ini ${QUORREL_STAGE_DIR}/quorrel.ini
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/quorrel.ini
    COMMENT "Staging the installation settings")
add_custom_target(quorrel_install_settings ALL DEPENDS ${QUORREL_STAGE_DIR}/quorrel.ini)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/quorrel.ini DESTINATION .)
# Building the runner alone stages it too, so a runner started from the stage finds it.
add_dependencies(quorrel_runner quorrel_install_settings)
