# SPDX-License-Identifier: MIT
# Runs the Python leave planner (PLANNER, with PYTHON) as the package's users run the C++ one.
include(${CMAKE_CURRENT_LIST_DIR}/../package/run_self_test.cmake)
run_self_test("${PYTHON}" "${EXPECTED}" "${PLANNER}")
