# Builds tests/looks/embedding on fixture looks directories and checks what the build does:
# any text (a raw string's end, quotes, a NUL byte) and any size survive byte for byte, a
# file without a final newline ends its line, problems name file and line, a removed file
# leaves and an added one comes at the next build, and a missing directory fails the build.
# Usage: cmake -DSOURCE=<repository> -DWORK=<scratch> -DGENERATOR=<generator> -DCXX=<compiler>
#              [-DLAUNCHER=<compiler launcher>] -P embedding_test.cmake

file(REMOVE_RECURSE ${WORK})
set(looks ${WORK}/looks)
set(build ${WORK}/build)
file(MAKE_DIRECTORY ${looks})

file(WRITE ${looks}/a.looks "sprite A 1 1\n  rect 0 0 1 1\n# )looks\" R\"looks( \" \\ \"\n")
file(WRITE ${looks}/b.looks "sprite B 1 1\n  rect 0 0 1 1")
file(WRITE ${looks}/c.looks "sprite C 1 1\n  ellipse 0 0 1 1\n")
execute_process(COMMAND printf "sprite N 1 1\\n  rect 0 0 1 1\\0 fill=#ff0000\\n  ellipse 0 0 1 1\\n"
                OUTPUT_FILE ${looks}/nul.looks COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${looks}/unclosed.looks "sprite U 1 1\n  label \"never closed\n  rect 0 0 1 1\n")
string(REPEAT "sprite Big 1 1\n  rect 0 0 1 1 fill=#336699\n" 8000 big)
file(WRITE ${looks}/big.looks "${big}")

# expected_line(NAME SPRITES [PROBLEM...]) appends to `expected`.
macro(expected_line name sprites)
  file(SIZE ${looks}/${name} size)
  string(APPEND expected "file ${name} ${size} same sprites ${sprites}\n")
  foreach(problem ${ARGN})
    string(APPEND expected "problem ${problem}\n")
  endforeach()
endmacro()

function(check_build what expected)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what}: the build failed:\n${out}")
  endif()
  execute_process(COMMAND ${build}/list_looks ${looks} OUTPUT_VARIABLE listed COMMAND_ERROR_IS_FATAL ANY)
  if(NOT listed STREQUAL expected)
    message(FATAL_ERROR "${what}: compiled in\n${listed}\nexpected\n${expected}")
  endif()
endfunction()

set(launcher "")
if(LAUNCHER)
  set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE}/tests/looks/embedding -B ${build} -G ${GENERATOR}
                        -DCMAKE_CXX_COMPILER=${CXX} ${launcher} -DCAMPTRIP_SOURCE_DIR=${SOURCE}
                        -DLOOKS_DIR=${looks}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot configure the fixture project:\n${out}")
endif()

set(expected "")
expected_line(a.looks 1)
expected_line(b.looks 1)
expected_line(big.looks 1)
expected_line(c.looks 1)
expected_line(nul.looks 1 "nul.looks:2: a NUL byte at column 15")
expected_line(unclosed.looks 1 "unclosed.looks:2: the quote at column 9 is not closed")
check_build("the first build" "${expected}")
file(SIZE ${looks}/big.looks size)
if(size LESS 307200)
  message(FATAL_ERROR "big.looks has only ${size} bytes")
endif()

file(REMOVE ${looks}/a.looks ${looks}/big.looks)
file(WRITE ${looks}/d.looks "sprite D 1 1\nsprite E 1 1\n")
set(expected "")
expected_line(b.looks 1)
expected_line(c.looks 1)
expected_line(d.looks 2)
expected_line(nul.looks 1 "nul.looks:2: a NUL byte at column 15")
expected_line(unclosed.looks 1 "unclosed.looks:2: the quote at column 9 is not closed")
check_build("the build after removing and adding files" "${expected}")

file(REMOVE_RECURSE ${looks})
execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE out)
# CMake wraps long messages, so the reason is matched with any blanks between its words.
string(REGEX REPLACE "[ \t\r\n]+" " " out "${out}")
if(status EQUAL 0 OR NOT out MATCHES "the looks directory" OR NOT out MATCHES "does not exist")
  message(FATAL_ERROR "the build without a looks directory did not fail with its reason (${status}):\n${out}")
endif()

file(REMOVE_RECURSE ${WORK})
