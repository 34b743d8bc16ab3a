# The game starts whatever stands at the settings file's place, says what it found, and leaves
# it alone until it stores a value.
# Usage: cmake -DCAMPTRIP=<program> -DWORK=<scratch directory> -P odd_settings_at_start.cmake

file(REMOVE_RECURSE ${WORK})

# Runs the game on ${WORK}/NAME, expecting WARNING (none when empty) and the setting at VALUE.
function(check_start name warning value)
  set(dir ${WORK}/${name})
  set(script "expect active Main/MainMenu\nexpect setting IsEnableMapView ${value}\n")
  if(warning)
    string(APPEND script "expect log \"${warning}\"\n")
  endif()
  file(WRITE ${dir}.scn "${script}")
  execute_process(COMMAND ${CAMPTRIP} --headless --scene 1 --settings ${dir} --script ${dir}.scn --frames 2
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: the game did not start cleanly (${status}):\n${out}\n${err}")
  endif()
  if(warning AND NOT err MATCHES "${warning}")
    message(FATAL_ERROR "${name}: no warning '${warning}' in:\n${err}")
  endif()
  if(NOT warning AND err MATCHES "settings:")
    message(FATAL_ERROR "${name}: a warning about the settings:\n${err}")
  endif()
endfunction()

function(make_dir name)
  file(MAKE_DIRECTORY ${WORK}/${name})
endfunction()

make_dir(fifo)
execute_process(COMMAND mkfifo ${WORK}/fifo/settings COMMAND_ERROR_IS_FATAL ANY)
check_start(fifo "is damaged: it is a FIFO, not a regular file" 0)
execute_process(COMMAND test -p ${WORK}/fifo/settings RESULT_VARIABLE still_fifo)
if(NOT still_fifo EQUAL 0)
  message(FATAL_ERROR "fifo: replaced before a value was stored")
endif()

make_dir(device)
file(CREATE_LINK /dev/zero ${WORK}/device/settings SYMBOLIC)
check_start(device "is damaged: it is a character device, not a regular file" 0)

make_dir(huge)
file(WRITE ${WORK}/huge/settings "IsEnableMapView=1\n")
execute_process(COMMAND truncate -s 8G ${WORK}/huge/settings COMMAND_ERROR_IS_FATAL ANY)
check_start(huge "is damaged: it is larger than 64 KiB" 0)
file(SIZE ${WORK}/huge/settings size)
if(NOT size EQUAL 8589934592)
  message(FATAL_ERROR "huge: changed before a value was stored (${size} bytes)")
endif()

make_dir(directory)
file(MAKE_DIRECTORY ${WORK}/directory/settings)
check_start(directory "is a directory, not a settings file" 0)

make_dir(crlf)
file(WRITE ${WORK}/crlf/settings "IsEnableMapView=1\r\n")
file(READ ${WORK}/crlf/settings before HEX)
check_start(crlf "" 1)
file(READ ${WORK}/crlf/settings after HEX)
if(NOT before MATCHES "0d0a$" OR NOT after STREQUAL before)
  message(FATAL_ERROR "crlf: rewritten")
endif()

file(REMOVE_RECURSE ${WORK})
