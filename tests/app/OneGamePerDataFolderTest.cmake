# A second game on a data folder another game holds: exit 1, one clear line, the folder unchanged.
# The first game is stood in for by flock(1) holding the folder's lock. Also: the programs find the
# shipped live configuration in the build's assets folder when QUENCHOLA_ASSETS is not set.
# cmake -DRUNNER=<quenchola-headless> [-DDESKTOP=<quenchola>] -DWORK=<scratch folder> -P OneGamePerDataFolderTest.cmake

set(dir "${WORK}/data")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# A first play leaves a savegame, from the assets folder the build knows.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=QUENCHOLA_ASSETS "${RUNNER}" --data-dir "${dir}" --seconds 3
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "first play: exit ${code}\n${out}\n${err}")
endif()
string(FIND "${err}" "Live configuration read from" at)
if(at EQUAL -1)
    message(FATAL_ERROR "first play did not read the shipped live configuration:\n${err}")
endif()
if(NOT EXISTS "${dir}/quenchola.lock")
    message(FATAL_ERROR "no lock file in ${dir}")
endif()

# Every name in the folder with the hash of its bytes.
function(snapshot out_var)
    file(GLOB_RECURSE names LIST_DIRECTORIES true RELATIVE "${dir}" "${dir}/*")
    list(SORT names)
    set(result "")
    foreach(name IN LISTS names)
        if(IS_DIRECTORY "${dir}/${name}")
            string(APPEND result "${name}/\n")
        else()
            file(SHA256 "${dir}/${name}" hash)
            string(APPEND result "${name} ${hash}\n")
        endif()
    endforeach()
    set(${out_var} "${result}" PARENT_SCOPE)
endfunction()

function(second_game name)
    snapshot(before)
    execute_process(COMMAND flock --nonblock "${dir}/quenchola.lock" ${ARGN}
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
    if(NOT code EQUAL 1)
        message(FATAL_ERROR "${name}: exit ${code}, expected 1\n${out}\n${err}")
    endif()
    string(FIND "${err}" "another game is running on the data folder ${dir}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${name}: no clear line on stderr:\n${err}")
    endif()
    string(STRIP "${err}" stripped)
    string(FIND "${stripped}" "\n" newline)
    if(NOT newline EQUAL -1 OR NOT out STREQUAL "")
        message(FATAL_ERROR "${name}: more than the one line:\n${out}\n${err}")
    endif()
    snapshot(after)
    if(NOT before STREQUAL after)
        message(FATAL_ERROR "${name}: the folder changed\nbefore:\n${before}\nafter:\n${after}")
    endif()
endfunction()

second_game(headless "${RUNNER}" --data-dir "${dir}" --seconds 3)
if(DESKTOP)
    second_game(desktop ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen "${DESKTOP}" --data-dir "${dir}")
    second_game(screenshot ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen "${DESKTOP}" --data-dir "${dir}"
                --screenshot "${WORK}/frame.png" --seconds 1)
endif()

# The lock goes with the process: the next game plays.
execute_process(COMMAND "${RUNNER}" --data-dir "${dir}" --seconds 1
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "after the lock was released: exit ${code}\n${out}\n${err}")
endif()

# A lock file that links elsewhere is refused, and nothing is written through it.
set(linked "${WORK}/linked")
file(MAKE_DIRECTORY "${linked}")
file(CREATE_LINK "${WORK}/elsewhere" "${linked}/quenchola.lock" SYMBOLIC)
execute_process(COMMAND "${RUNNER}" --data-dir "${linked}" --seconds 1
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT code EQUAL 1 OR EXISTS "${WORK}/elsewhere")
    message(FATAL_ERROR "linked lock file: exit ${code}\n${out}\n${err}")
endif()
file(GLOB written "${linked}/*")
if(NOT written STREQUAL "${linked}/quenchola.lock")
    message(FATAL_ERROR "linked lock file: the folder holds ${written}")
endif()
