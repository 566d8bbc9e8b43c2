#!/bin/bash
# regenerate cmake/UnitySkip.cmake from skip.txt
cd /work/wt-ci
{
echo '# Sources compiled on their own in unity builds: their file-local helpers share names with another'
echo '# source of the same batch.'
echo 'set(QUENCHOLA_UNITY_SKIP'
sort -u /work/ci-tools/skip.txt | sed 's/^/  /'
echo ')'
echo 'list(TRANSFORM QUENCHOLA_UNITY_SKIP PREPEND ${CMAKE_SOURCE_DIR}/)'
echo 'set(QUENCHOLA_UNITY_DIRECTORIES ${CMAKE_SOURCE_DIR})'
echo 'foreach(dir tests tests/fuzz bench)'
echo '  get_directory_property(added DIRECTORY ${CMAKE_SOURCE_DIR} SUBDIRECTORIES)'
echo '  if(${CMAKE_SOURCE_DIR}/${dir} IN_LIST added)'
echo '    list(APPEND QUENCHOLA_UNITY_DIRECTORIES ${CMAKE_SOURCE_DIR}/${dir})'
echo '  endif()'
echo 'endforeach()'
echo 'set_source_files_properties(${QUENCHOLA_UNITY_SKIP} DIRECTORY ${QUENCHOLA_UNITY_DIRECTORIES}'
echo '  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)'
} > cmake/UnitySkip.cmake
