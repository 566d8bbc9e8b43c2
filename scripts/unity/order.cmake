set(CMAKE_CURRENT_SOURCE_DIR /work/wt-ci)
file(GLOB_RECURSE ENGINE_SOURCES src/engine/*.cpp)
file(GLOB_RECURSE GAME_ALL_SOURCES
  src/core/*.cpp src/ui/*.cpp src/world/*.cpp src/chain/*.cpp src/entities/*.cpp
  src/supervisors/*.cpp src/economy/*.cpp src/liveops/*.cpp src/ads/*.cpp
  src/services/*.cpp src/onboarding/*.cpp src/startup/*.cpp)
set(GAME_SOURCES ${GAME_ALL_SOURCES})
list(FILTER GAME_SOURCES EXCLUDE REGEX "/views/")
set(GAME_VIEW_SOURCES ${GAME_ALL_SOURCES})
list(FILTER GAME_VIEW_SOURCES INCLUDE REGEX "/views/")
file(GLOB_RECURSE TEST_SOURCES /work/wt-ci/tests/*.cpp)
list(FILTER TEST_SOURCES EXCLUDE REGEX "/alloc/")
list(FILTER TEST_SOURCES EXCLUDE REGEX "^/work/wt-ci/tests/fuzz/")
list(FILTER TEST_SOURCES EXCLUDE REGEX "^/work/wt-ci/tests/app/desktop/")
foreach(t ENGINE_SOURCES GAME_SOURCES GAME_VIEW_SOURCES TEST_SOURCES)
  foreach(f ${${t}})
    message("${t} ${f}")
  endforeach()
endforeach()
