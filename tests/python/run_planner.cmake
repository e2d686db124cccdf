# SPDX-License-Identifier: MIT
# Runs the Python leave planner (PLANNER, with PYTHON) with --self-test on Qt's offscreen
# platform and fails unless it exits with 0 and prints exactly the text of EXPECTED.
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${PYTHON}" "${PLANNER}" --self-test
  RESULT_VARIABLE status OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr TIMEOUT 60)
file(READ "${EXPECTED}" expected_stdout)
if(NOT status EQUAL 0 OR NOT stdout STREQUAL expected_stdout)
  message(FATAL_ERROR "${PLANNER} --self-test: status ${status}\n--- got\n${stdout}--- expected\n"
    "${expected_stdout}--- standard error\n${stderr}")
endif()
