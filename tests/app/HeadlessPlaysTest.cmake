# The headless runner's repeated plays: the game closed (saved) between plays with the clock moved
# on, the report over the whole run, and what the player reached checked at each restart.
# cmake -DRUNNER=<quenchola-headless> -DWORK=<scratch folder> -P HeadlessPlaysTest.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
execute_process(COMMAND "${RUNNER}" --data-dir "${WORK}/data" --autoplay --plays 3 --play-seconds 120 --away-seconds 600
                        --report-json "${WORK}/report.json"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
if(NOT code STREQUAL "0")
    message(FATAL_ERROR "exit ${code}\n${out}\n${err}")
endif()
foreach(expected "game time:   360.0 s" "plays:       3 of 3, 120 s each, the game closed for 600 s in between"
                 "restarts:    2 checked, everything reached came back"
                 "play 3:      ends at 360 s (1560 s with the time away), lands: Quenchola GlimberryQuenchola prestige 1"
                 "world:       Quenchola 1 lands bought")
    string(FIND "${out}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "no '${expected}' in\n${out}\n${err}")
    endif()
endforeach()
# The first floor within the first seconds: the tutorial's first taps build it.
if(NOT out MATCHES "milestone:   [1-9] s GlimberryQuenchola: floors 1 \\([1-9] s with the time away\\)")
    message(FATAL_ERROR "no first floor within 10 s in\n${out}\n${err}")
endif()
string(FIND "${out}" "FAILED" at)
if(NOT at EQUAL -1)
    message(FATAL_ERROR "a restart fault in\n${out}")
endif()
file(READ "${WORK}/report.json" json)
string(JSON plays LENGTH "${json}" plays)
string(JSON total GET "${json}" totalTime)
string(JSON played GET "${json}" gameTime)
string(JSON land GET "${json}" plays 2 lands 0 chain)
if(NOT plays EQUAL 3 OR NOT total EQUAL 1560 OR NOT played EQUAL 360 OR NOT land STREQUAL "GlimberryQuenchola")
    message(FATAL_ERROR "plays ${plays}, totalTime ${total}, gameTime ${played}, land '${land}' in\n${json}")
endif()

# Options the runner refuses: plays without the scripted player, no plays, a play length given twice.
foreach(args "--plays;2" "--autoplay;--plays;0" "--autoplay;--plays;two" "--autoplay;--seconds;5;--play-seconds;5"
             "--away-seconds;60" "--autoplay;--away-seconds;-1")
    execute_process(COMMAND "${RUNNER}" --data-dir "${WORK}/other" ${args}
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
    if(NOT code STREQUAL "2")
        message(FATAL_ERROR "${args}: exit ${code}, expected 2\n${out}\n${err}")
    endif()
endforeach()
