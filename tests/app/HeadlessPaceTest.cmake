# The pace of a new game on the shipped data, as documented at the top of
# assets/balancing/generate_tables.py: three days of daily play (half an hour of play, the game
# closed for the rest of the day) by the scripted player, seeded so the run repeats.
# cmake -DRUNNER=<quenchola-headless> -DWORK=<scratch folder> -P HeadlessPaceTest.cmake

set(PLAY_SECONDS 1800)
set(AWAY_SECONDS 84600)
set(DAYS 3)
# The first land's first prestige after 20 to 60 minutes of play; the second land by day 3; the
# third takes longer than the second, so not within these days.
set(FIRST_PRESTIGE_EARLIEST 1200)
set(FIRST_PRESTIGE_LATEST 3600)
math(EXPR SECOND_LAND_LATEST "${DAYS} * ${PLAY_SECONDS}")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
execute_process(COMMAND "${RUNNER}" --data-dir "${WORK}/data" --autoplay --seed 1 --plays ${DAYS}
                        --play-seconds ${PLAY_SECONDS} --away-seconds ${AWAY_SECONDS} --report-json "${WORK}/report.json"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 1200)
if(NOT code STREQUAL "0")
    message(FATAL_ERROR "exit ${code} (a restart that lost something fails the run)\n${out}")
endif()
file(READ "${WORK}/report.json" json)
# Days of ordinary play: nothing went wrong, so no error line.
string(REGEX MATCH "\\[error\\][^\n]*" error_line "${err}")
if(error_line)
    message(FATAL_ERROR "an error line in ordinary play: ${error_line}")
endif()

# The game time played of the first milestone of that name; empty when it was not reached.
function(milestone name result)
    set(${result} "" PARENT_SCOPE)
    string(JSON count LENGTH "${json}" milestones)
    if(count EQUAL 0)
        return()
    endif()
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON n GET "${json}" milestones ${i} name)
        if(n STREQUAL "${name}")
            string(JSON t GET "${json}" milestones ${i} gameTime)
            set(${result} "${t}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
endfunction()

milestone("GlimberryQuenchola prestige 1" prestige)
if(prestige STREQUAL "" OR prestige LESS FIRST_PRESTIGE_EARLIEST OR prestige GREATER FIRST_PRESTIGE_LATEST)
    message(FATAL_ERROR "first prestige at '${prestige}' s of play, expected ${FIRST_PRESTIGE_EARLIEST} to ${FIRST_PRESTIGE_LATEST}\n${out}")
endif()
milestone("land RaspberryQuenchola" second)
if(second STREQUAL "" OR second GREATER SECOND_LAND_LATEST)
    message(FATAL_ERROR "second land at '${second}' s of play, expected by ${SECOND_LAND_LATEST}\n${out}")
endif()
milestone("land CherryQuenchola" third)
if(NOT third STREQUAL "")
    message(FATAL_ERROR "third land already at ${third} s of play, within ${DAYS} days\n${out}")
endif()
# Each later day starts with the idle cash of the night and the day's reward, both collected by taps.
foreach(first "first idle cash" "first daily reward")
    milestone("${first}" at)
    if(at STREQUAL "" OR at LESS PLAY_SECONDS)
        message(FATAL_ERROR "${first} at '${at}' s of play, expected at the first restart (${PLAY_SECONDS} s)\n${out}")
    endif()
endforeach()
# The tutorial of some land runs to its end within the days: the first land's is cut short by its
# prestige, which starts it again, so the second land's is the first to finish.
set(tour "")
string(JSON count LENGTH "${json}" milestones)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    string(JSON n GET "${json}" milestones ${i} name)
    if(n MATCHES ": onboarding$" AND tour STREQUAL "")
        string(JSON tour GET "${json}" milestones ${i} gameTime)
        set(tourLand "${n}")
    endif()
endforeach()
if(tour STREQUAL "")
    message(FATAL_ERROR "no land's tutorial completed within ${DAYS} days\n${out}")
endif()
message(STATUS "first prestige after ${prestige} s of play, second land after ${second} s, ${tourLand} after ${tour} s")
