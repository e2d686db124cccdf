# SPDX-License-Identifier: MIT
# Turns a text file into a C++ source defining a std::string_view that holds it:
#   cmake -DINPUT=file -DOUTPUT=file.cpp -DNAME=Identifier -P EmbedText.cmake
file(READ "${INPUT}" content)
string(FIND "${content}" ")text\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} holds the raw string's end marker )text\"")
endif()
file(WRITE "${OUTPUT}" "// Generated from ${INPUT}; edit that file instead.\n"
  "#include <string_view>\n\n"
  "extern const std::string_view ${NAME};\n"
  "const std::string_view ${NAME} = R\"text(${content})text\";\n")
