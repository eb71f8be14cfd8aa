# The sample test, built from its readable source into the program folder, with the spoken
# recordings that some of its questions name.
set(QUORREL_SAMPLE_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/sample.qsource)
set(QUORREL_SAMPLE_FILE ${QUORREL_STAGE_DIR}/sample.txt)
add_custom_command(
    OUTPUT ${QUORREL_SAMPLE_FILE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORREL_STAGE_DIR}
    COMMAND makesample ${QUORREL_SAMPLE_SOURCE} ${QUORREL_SAMPLE_FILE}
    DEPENDS makesample ${QUORREL_SAMPLE_SOURCE}
    COMMENT "Building the sample test sample.txt"
    VERBATIM)

file(GLOB QUORREL_SAMPLE_SOUNDS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/sounds/*.wav)
set(staged_sounds)
foreach(sound ${QUORREL_SAMPLE_SOUNDS})
    get_filename_component(name ${sound} NAME)
    add_custom_command(
        OUTPUT ${QUORREL_STAGE_DIR}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${sound} ${QUORREL_STAGE_DIR}/${name}
        DEPENDS ${sound}
        VERBATIM)
    list(APPEND staged_sounds ${QUORREL_STAGE_DIR}/${name})
endforeach()

add_custom_target(quorrel_sample ALL DEPENDS ${QUORREL_SAMPLE_FILE} ${staged_sounds})
install(FILES ${QUORREL_SAMPLE_FILE} ${QUORREL_SAMPLE_SOUNDS} DESTINATION .)
