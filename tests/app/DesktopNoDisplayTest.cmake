# The window program without a display and without --screenshot: exit 1, one clear line on stderr,
# nothing opened, no data folder created.
# cmake -DDESKTOP=<quenchola> -DWORK=<scratch folder> -P DesktopNoDisplayTest.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home")

# SDL_VIDEODRIVER as given, or unset when empty.
function(no_display name driver)
    set(video --unset=SDL_VIDEODRIVER)
    if(driver)
        set(video "SDL_VIDEODRIVER=${driver}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${video}
                            --unset=XDG_DATA_HOME "HOME=${WORK}/home" "${DESKTOP}" ${ARGN}
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
    if(NOT code EQUAL 1)
        message(FATAL_ERROR "${name}: exit ${code}, expected 1\n${out}\n${err}")
    endif()
    if(NOT err MATCHES "^quenchola: no display: [^\n]*\n$" OR NOT out STREQUAL "")
        message(FATAL_ERROR "${name}: not the one line on stderr:\n${out}\n${err}")
    endif()
    file(GLOB_RECURSE written LIST_DIRECTORIES true "${WORK}/*")
    if(NOT written STREQUAL "${WORK}/home")
        message(FATAL_ERROR "${name}: files were written: ${written}")
    endif()
endfunction()

no_display(given-folder "" --data-dir "${WORK}/data")
no_display(default-folder "")
no_display(x11-without-display x11 --data-dir "${WORK}/data")
