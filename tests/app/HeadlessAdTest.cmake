# The headless runner with simulated ads plays one rewarded ad through the mediator to its reward.
# cmake -DRUNNER=<quenchola-headless> -DWORK=<scratch folder> -P HeadlessAdTest.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# The analytics events are trace lines.
execute_process(COMMAND "${RUNNER}" --data-dir "${WORK}" --seconds 60 --setting ads.simulate=true --watch-ad --log-level trace
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
if(NOT code STREQUAL "0")
    message(FATAL_ERROR "exit ${code}\n${out}\n${err}")
endif()
foreach(expected "ad:          requested, callback rewarded; watched ads: 1" "WATCH AD" "rewarded_ad_watched")
    string(FIND "${out}${err}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "no '${expected}' in\n${out}\n${err}")
    endif()
endforeach()

# Without simulated ads the offline networks have none: the request is never made.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${RUNNER}" --data-dir "${WORK}" --seconds 45 --watch-ad
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
string(FIND "${out}" "ad:          none became available" at)
if(NOT code STREQUAL "1" OR at EQUAL -1)
    message(FATAL_ERROR "exit ${code}, expected 1 with no ad\n${out}\n${err}")
endif()
