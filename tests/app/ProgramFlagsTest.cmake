# The programs' command lines as a user meets them: --help on standard output with exit 0, a wrong
# option or setting key exits with 2 and names the known ones, --log-level filters standard error,
# and every setting the game reads is in the help and in the README with its default.
# cmake -DHEADLESS=<quenchola-headless> [-DDESKTOP=<quenchola>] -DSOURCE=<source tree> -DWORK=<scratch folder>
#       -P ProgramFlagsTest.cmake

cmake_policy(SET CMP0057 NEW)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run program expected_code)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen "${program}" ${ARGN}
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
    if(NOT code STREQUAL "${expected_code}")
        message(FATAL_ERROR "${program} ${ARGN}: exit ${code}, expected ${expected_code}\n${out}\n${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect text fragment what)
    string(FIND "${text}" "${fragment}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "no '${fragment}' in the ${what}:\n${text}")
    endif()
endfunction()

function(expect_not text fragment what)
    string(FIND "${text}" "${fragment}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "'${fragment}' in the ${what}:\n${text}")
    endif()
endfunction()

set(programs "${HEADLESS}")
if(DESKTOP)
    list(APPEND programs "${DESKTOP}")
endif()

foreach(program IN LISTS programs)
    get_filename_component(name "${program}" NAME)
    foreach(help --help -h)
        run("${program}" 0 ${help})
        if(NOT err STREQUAL "")
            message(FATAL_ERROR "${name} ${help} wrote to standard error:\n${err}")
        endif()
        foreach(fragment "usage: ${name}" "--data-dir DIR" "--setting KEY=VALUE" "--log-level" "ads.simulate [false]"
                         "remoteConfig.overrideFile [remote_config.json]")
            expect("${out}" "${fragment}" "${name} help")
        endforeach()
    endforeach()
    set(help "${out}")

    # Refused before anything is opened or created: the data folder stays missing.
    set(dir "${WORK}/${name}-refused")
    foreach(case "--bogus" "--data-dir;${dir};--setting;ads.simulat=true" "--data-dir;${dir};--setting;novalue"
                 "--data-dir;${dir};--setting;=true" "--data-dir;${dir};--log-level;loud" "--data-dir;${dir};--setting")
        run("${program}" 2 ${case})
        if(NOT out STREQUAL "")
            message(FATAL_ERROR "${name} ${case} wrote to standard output:\n${out}")
        endif()
        expect("${err}" "usage: ${name}" "${name} ${case} message")
        expect("${err}" "--help" "${name} ${case} message")
        if(EXISTS "${dir}")
            message(FATAL_ERROR "${name} ${case} created ${dir}")
        endif()
    endforeach()
    run("${program}" 2 --bogus)
    expect("${err}" "unknown option --bogus" "${name} message")
    run("${program}" 2 --setting ads.simulat=true)
    foreach(fragment "unknown setting ads.simulat;" "ads.simulate" "analytics.localLog" "links.supportMail")
        expect("${err}" "${fragment}" "${name} message")
    endforeach()
endforeach()

# Every setting in the help is in the README's table with the same default.
file(READ "${SOURCE}/README.md" readme)
string(REGEX MATCHALL "\n  [a-z][A-Za-z.]+ \\[[^]\n]*\\]" listed "${help}")
list(LENGTH listed count)
if(count LESS 30)
    message(FATAL_ERROR "the help lists ${count} settings:\n${help}")
endif()
set(keys "")
foreach(line IN LISTS listed)
    string(REGEX REPLACE "^\n  ([^ ]+) \\[([^]]*)\\]$" "\\1" key "${line}")
    string(REGEX REPLACE "^\n  ([^ ]+) \\[([^]]*)\\]$" "\\2" default "${line}")
    list(APPEND keys "${key}")
    if(default STREQUAL "")
        expect("${readme}" "| `${key}` | |" "README's settings (${key} without a default)")
    else()
        expect("${readme}" "| `${key}` | `${default}` |" "README's settings (${key} with its default)")
    endif()
endforeach()

# Every setting key the game's code names is one the programs know.
file(GLOB_RECURSE headers "${SOURCE}/src/*.h")
foreach(header IN LISTS headers)
    file(STRINGS "${header}" lines REGEX "constexpr const char\\* [A-Z_]*(SETTING|_ID) = \"[a-z][A-Za-z]*\\.[A-Za-z.]+\"")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE ".*= \"([^\"]+)\".*" "\\1" key "${line}")
        if(NOT key IN_LIST keys)
            message(FATAL_ERROR "the setting ${key} of ${header} is not in the help")
        endif()
    endforeach()
endforeach()

# The log levels: error leaves out the info and warning lines that info shows.
run("${HEADLESS}" 0 --data-dir "${WORK}/quiet" --seconds 3 --log-level error)
expect_not("${err}" "[info]" "standard error at --log-level error")
expect_not("${err}" "[warning]" "standard error at --log-level error")
expect("${out}" "start-up:    reached step" "report")
run("${HEADLESS}" 0 --data-dir "${WORK}/told" --seconds 3 --log-level info)
expect("${err}" "[info]" "standard error at --log-level info")
expect_not("${err}" "[trace]" "standard error at --log-level info")
# A short run of a new game logs no error line.
expect_not("${err}" "[error]" "standard error of a new game")
