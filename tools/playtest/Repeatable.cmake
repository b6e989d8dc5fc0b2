# Plays one battle twice with one seed: it must be won, and in the same way.
foreach(run first second)
    execute_process(COMMAND ${PLAYTEST} level 2 --seed 7 OUTPUT_VARIABLE ${run} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
if(NOT first MATCHES "result=won" OR NOT first STREQUAL second)
    message(FATAL_ERROR "The two runs gave:\n${first}${second}")
endif()
