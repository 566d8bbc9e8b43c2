# The headless runner started on hostile data folders, as a tester would: each must end in time,
# without a crash, with the exit code the case asks for.
# cmake -DRUNNER=<quenchola-headless> -DWORK=<scratch folder> -P HeadlessRunnerTest.cmake

function(run_case name expected_code expected_output)
    set(dir "${WORK}/${name}")
    execute_process(COMMAND "${RUNNER}" --data-dir "${dir}" --seconds 3
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
    if(NOT code STREQUAL "${expected_code}")
        message(FATAL_ERROR "${name}: exit ${code}, expected ${expected_code}\n${out}\n${err}")
    endif()
    string(FIND "${out}${err}" "${expected_output}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${name}: no '${expected_output}' in\n${out}\n${err}")
    endif()
endfunction()

function(fresh name)
    file(REMOVE_RECURSE "${WORK}/${name}")
    file(MAKE_DIRECTORY "${WORK}/${name}")
endfunction()

# Every save fails: a non-empty folder stands where each save is written first.
fresh(no-save)
file(MAKE_DIRECTORY "${WORK}/no-save/savegame_data.json.saving/in-the-way")
run_case(no-save 1 "no save could be written")

# A savegame that is a pipe: opening it waited for a writer for ever.
fresh(pipe)
execute_process(COMMAND mkfifo "${WORK}/pipe/savegame_data.json" RESULT_VARIABLE made)
if(NOT made EQUAL 0)
    message(FATAL_ERROR "mkfifo failed")
endif()
run_case(pipe 0 "is kept as ${WORK}/pipe/savegame_data.json.damaged-")

# A savegame that links to an endless device: the read never ended.
fresh(endless)
file(CREATE_LINK /dev/zero "${WORK}/endless/savegame_data.json" SYMBOLIC)
run_case(endless 0 "is kept as ${WORK}/endless/savegame_data.json.damaged-")

# Remote overrides nested 50,000 deep: walking the parsed value overflowed the stack.
fresh(deep-overrides)
string(REPEAT "[" 50000 open)
string(REPEAT "]" 50000 close)
file(WRITE "${WORK}/deep-overrides/remote_config.json" "{\"AD_SUPPLIERS\": ${open}${close}}")
run_case(deep-overrides 0 "nested deeper than 256 levels")
