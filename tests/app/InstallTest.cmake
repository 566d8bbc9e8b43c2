# `cmake --install` of the build into a scratch prefix, which is then moved elsewhere: the installed
# programs run from there and read the assets installed beside them, unless QUENCHOLA_ASSETS names
# others; nothing of the build tree is needed (no run path into it).
# cmake -DBUILD=<build tree> -DSOURCE=<source tree> -DWORK=<scratch folder> [-DDESKTOP=ON] -P InstallTest.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${WORK}/staged"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code STREQUAL "0")
    message(FATAL_ERROR "install: exit ${code}\n${out}\n${err}")
endif()
file(RENAME "${WORK}/staged" "${WORK}/prefix")
set(prefix "${WORK}/prefix")

set(expected bin/quenchola-headless share/quenchola/remote_config.json share/quenchola/Locales)
if(DESKTOP)
    list(APPEND expected bin/quenchola share/applications/quenchola.desktop share/quenchola/sound/mainMusic.wav)
endif()
foreach(path IN LISTS expected)
    if(NOT EXISTS "${prefix}/${path}")
        message(FATAL_ERROR "${path} not installed:\n${out}")
    endif()
endforeach()
# Every asset folder of the source, and none of its authoring scripts.
file(GLOB bundles RELATIVE "${SOURCE}/assets" "${SOURCE}/assets/*")
foreach(bundle IN LISTS bundles)
    if(NOT EXISTS "${prefix}/share/quenchola/${bundle}")
        message(FATAL_ERROR "assets/${bundle} not installed")
    endif()
endforeach()
file(GLOB_RECURSE scripts "${prefix}/share/quenchola/*.py")
if(scripts)
    message(FATAL_ERROR "authoring scripts installed: ${scripts}")
endif()
if(DESKTOP)
    file(READ "${prefix}/share/applications/quenchola.desktop" entry)
    foreach(line "[Desktop Entry]" "Type=Application" "Exec=quenchola" "Categories=Game;")
        string(FIND "${entry}" "${line}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "no '${line}' in the desktop entry:\n${entry}")
        endif()
    endforeach()
endif()

find_program(READELF readelf)
if(READELF)
    execute_process(COMMAND "${READELF}" -d "${prefix}/bin/quenchola-headless" OUTPUT_VARIABLE dynamic)
    string(FIND "${dynamic}" "${BUILD}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "the installed program looks into the build tree:\n${dynamic}")
    endif()
endif()

function(play expected_assets)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
    if(NOT code STREQUAL "0")
        message(FATAL_ERROR "${ARGN}: exit ${code}\n${out}\n${err}")
    endif()
    string(FIND "${out}" "  assets:      ${expected_assets}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${ARGN}: the assets are not read from ${expected_assets}:\n${out}")
    endif()
    string(FIND "${err}" "[error]" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "${ARGN}: an error line:\n${err}")
    endif()
endfunction()

# From the prefix, the working folder elsewhere.
play("${prefix}/share/quenchola" ${CMAKE_COMMAND} -E chdir "${WORK}" ${CMAKE_COMMAND} -E env --unset=QUENCHOLA_ASSETS
     "${prefix}/bin/quenchola-headless" --data-dir "${WORK}/data" --seconds 3)
# QUENCHOLA_ASSETS wins.
play("${SOURCE}/assets" ${CMAKE_COMMAND} -E env "QUENCHOLA_ASSETS=${SOURCE}/assets"
     "${prefix}/bin/quenchola-headless" --data-dir "${WORK}/data" --seconds 3)
if(DESKTOP)
    play("${prefix}/share/quenchola" ${CMAKE_COMMAND} -E env --unset=QUENCHOLA_ASSETS SDL_VIDEODRIVER=offscreen
         "${prefix}/bin/quenchola" --data-dir "${WORK}/window" --screenshot "${WORK}/frame.png" --seconds 3)
    if(NOT EXISTS "${WORK}/frame.png")
        message(FATAL_ERROR "the installed window program wrote no screenshot")
    endif()
endif()
