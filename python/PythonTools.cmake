# SPDX-License-Identifier: MIT
# Finds what the Python bindings are built with: a Python 3 interpreter that has PyQt6, SIP
# (sipbuild) and PyQt-builder (pyqtbuild), and its headers. Sets calstrip_python_tools_found,
# and calstrip_python_tools_missing to a sentence naming what is not there.

# The first python3 on the search path may be another interpreter (a virtual environment,
# a version manager's): the first one that has the three modules is taken.
function(calstrip_python_has_bindings_tools result candidate)
  execute_process(COMMAND ${candidate} -c "import sipbuild, pyqtbuild, PyQt6.QtWidgets"
    RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
  if(failed)
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()
find_program(CALSTRIP_PYTHON_EXECUTABLE NAMES python3 VALIDATOR calstrip_python_has_bindings_tools
  DOC "The Python 3 interpreter the bindings are built for (it has PyQt6, sipbuild and pyqtbuild)")

set(calstrip_python_tools_found FALSE)
if(NOT CALSTRIP_PYTHON_EXECUTABLE)
  set(calstrip_python_tools_missing
    "no python3 with PyQt6, SIP and PyQt-builder was found (Debian: python3-pyqt6, pyqt6-dev, sip-tools, python3-pyqtbuild)")
  return()
endif()
set(Python3_EXECUTABLE ${CALSTRIP_PYTHON_EXECUTABLE})
find_package(Python3 COMPONENTS Interpreter Development.Module QUIET)
if(NOT Python3_Interpreter_FOUND)
  set(calstrip_python_tools_missing "${CALSTRIP_PYTHON_EXECUTABLE} is no Python 3 interpreter")
  return()
endif()
if(NOT Python3_Development.Module_FOUND)
  set(calstrip_python_tools_missing
    "the headers of ${CALSTRIP_PYTHON_EXECUTABLE} were not found (Debian: python3-dev)")
  return()
endif()
set(calstrip_python_tools_found TRUE)
