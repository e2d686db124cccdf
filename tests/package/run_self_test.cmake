# SPDX-License-Identifier: MIT
# run_self_test(PROGRAM EXPECTED [ARGUMENT...]): runs PROGRAM with the arguments and --self-test
# on Qt's offscreen platform and fails unless it exits with 0 and prints exactly the text of the
# file EXPECTED. An interpreter is a PROGRAM whose first argument is the script.
function(run_self_test program expected)
  set(ENV{QT_QPA_PLATFORM} offscreen)
  execute_process(COMMAND "${program}" ${ARGN} --self-test
    RESULT_VARIABLE status OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr TIMEOUT 60)
  file(READ "${expected}" expected_stdout)
  if(NOT status EQUAL 0 OR NOT stdout STREQUAL expected_stdout)
    message(FATAL_ERROR "${program} ${ARGN} --self-test: status ${status}\n--- got\n${stdout}--- expected\n"
      "${expected_stdout}--- standard error\n${stderr}")
  endif()
endfunction()
