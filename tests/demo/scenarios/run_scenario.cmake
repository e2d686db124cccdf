# SPDX-License-Identifier: MIT
# Runs one scenario script and compares what the runner prints with what the script
# expects:
#   cmake -DRUNNER=path/to/scenario -DSCRIPT=name.txt -P run_scenario.cmake
# Standard output must equal name.json (empty when there is none). Header comments of the
# script set the rest:
#   # arguments: --today 1996-07-03 SCRIPT   the runner's arguments (SCRIPT: the script's path;
#                                            this is the default); the script is also its input
#   # expect exit: 1                         the exit status (default 0)
#   # expect stderr: text                    a line of standard error, in order (default none)
file(STRINGS "${SCRIPT}" header REGEX "^# (arguments|expect exit|expect stderr):")
set(arguments --today 1996-07-03 SCRIPT)
set(expected_exit 0)
set(expected_stderr "")
foreach(line IN LISTS header)
  if(line MATCHES "^# arguments: (.*)$")
    separate_arguments(arguments UNIX_COMMAND "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# expect exit: ([0-9]+)$")
    set(expected_exit ${CMAKE_MATCH_1})
  elseif(line MATCHES "^# expect stderr: (.*)$")
    string(APPEND expected_stderr "${CMAKE_MATCH_1}\n")
  endif()
endforeach()
list(TRANSFORM arguments REPLACE "^SCRIPT$" "${SCRIPT}")

string(REGEX REPLACE "\\.txt$" ".json" expected_file "${SCRIPT}")
set(expected_stdout "")
if(EXISTS "${expected_file}")
  file(READ "${expected_file}" expected_stdout)
endif()

execute_process(COMMAND "${RUNNER}" ${arguments}
  INPUT_FILE "${SCRIPT}"
  OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE status
  TIMEOUT 60)

set(failed FALSE)
if(NOT status STREQUAL expected_exit)
  message(SEND_ERROR "exit status ${status}, expected ${expected_exit}")
  set(failed TRUE)
endif()
if(NOT stdout STREQUAL expected_stdout)
  message(SEND_ERROR "standard output differs from ${expected_file}:\n--- got\n${stdout}--- expected\n${expected_stdout}")
  set(failed TRUE)
endif()
if(NOT stderr STREQUAL expected_stderr)
  message(SEND_ERROR "standard error differs:\n--- got\n${stderr}--- expected\n${expected_stderr}")
  set(failed TRUE)
endif()
if(failed)
  message(FATAL_ERROR "${SCRIPT} failed")
endif()
