# The headless runner's scripted player: the report gains what it reached, and --report-json writes
# the same as JSON.
# cmake -DRUNNER=<quenchola-headless> -DWORK=<scratch folder> -P HeadlessAutoplayTest.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
execute_process(COMMAND "${RUNNER}" --data-dir "${WORK}/data" --seconds 120 --autoplay --report-json "${WORK}/report.json"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
if(NOT code STREQUAL "0")
    message(FATAL_ERROR "exit ${code}\n${out}\n${err}")
endif()
# The floor comes once the player has tapped through the first texts and the hand points at it.
foreach(expected "chain:       Quenchola GlimberryQuenchola floors 1" " s GlimberryQuenchola: floors 1" "milestone:" "bottle caps:")
    string(FIND "${out}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "no '${expected}' in\n${out}\n${err}")
    endif()
endforeach()
file(READ "${WORK}/report.json" json)
string(JSON floors GET "${json}" worlds 0 chains 0 floorsBuilt)
string(JSON upgrades GET "${json}" upgrades)
string(JSON first GET "${json}" milestones 0 name)
if(NOT floors STREQUAL "1" OR upgrades LESS 1 OR first STREQUAL "")
    message(FATAL_ERROR "floors ${floors}, upgrades ${upgrades}, first milestone '${first}' in\n${json}")
endif()

# The JSON report is the scripted player's: without it the runner refuses the option.
execute_process(COMMAND "${RUNNER}" --data-dir "${WORK}/data" --seconds 1 --report-json "${WORK}/other.json"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
if(NOT code STREQUAL "2" OR EXISTS "${WORK}/other.json")
    message(FATAL_ERROR "exit ${code}, expected 2 and no file\n${out}\n${err}")
endif()
