# Writes the build identification texts into the build's assets: "revision" (first line
# "Last Changed Rev: N", N the number of commits), "buildversion" and "gitlasthash".
# Run with -DSOURCE_DIR=... -DOUT_DIR=...; a tree without git history gets revision 0 and hash "unknown".
find_package(Git QUIET)
set(rev 0)
set(hash unknown)
string(TIMESTAMP date "%Y-%m-%d %H:%M:%S" UTC)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-list --count HEAD WORKING_DIRECTORY ${SOURCE_DIR}
                  OUTPUT_VARIABLE out RESULT_VARIABLE rc OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(rc EQUAL 0 AND out MATCHES "^[0-9]+$")
    set(rev ${out})
  endif()
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse HEAD WORKING_DIRECTORY ${SOURCE_DIR}
                  OUTPUT_VARIABLE out RESULT_VARIABLE rc OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(rc EQUAL 0 AND out MATCHES "^[0-9a-f]+$")
    set(hash ${out})
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${GIT_EXECUTABLE} log -1 --format=%cd --date=format-local:%Y-%m-%d\ %H:%M:%S
                  WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE out RESULT_VARIABLE rc
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(rc EQUAL 0 AND out MATCHES "^[0-9]")
    set(date ${out})
  endif()
endif()
# A build number given by the build machine wins over the commit count.
if(DEFINED ENV{BUILD_NUMBER} AND "$ENV{BUILD_NUMBER}" MATCHES "^[0-9]+$")
  set(build $ENV{BUILD_NUMBER})
else()
  set(build ${rev})
endif()

function(write_if_changed file content)
  if(EXISTS ${file})
    file(READ ${file} old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE ${file} "${content}")
endfunction()

file(MAKE_DIRECTORY ${OUT_DIR})
write_if_changed(${OUT_DIR}/revision "Last Changed Rev: ${rev}\nLast Changed Date: ${date} +0000\nRevision: ${hash}\n")
write_if_changed(${OUT_DIR}/buildversion "${build}\n")
write_if_changed(${OUT_DIR}/gitlasthash "${hash}\n")
