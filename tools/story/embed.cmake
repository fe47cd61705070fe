# Turns a story text into a C++ raw string literal: cmake -DIN=text -DOUT=file.inc -P embed.cmake
file(READ "${IN}" text)
string(FIND "${text}" ")story\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${IN} contains the closing sequence of the literal")
endif()
file(WRITE "${OUT}" "R\"story(${text})story\"\n")
