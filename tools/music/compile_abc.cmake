# Compiles one ABC tune into a Standard MIDI File with abc2midi.
#   cmake -DABC2MIDI=<abc2midi> -DSOURCE=<tune.abc> -DOUTPUT=<tune.mid> -P compile_abc.cmake
# abc2midi reports a bar of the wrong length or an unknown symbol only as a warning and
# still writes a file, so any warning or error fails the build here.
set(partial ${OUTPUT}.part)
execute_process(
  COMMAND ${ABC2MIDI} ${SOURCE} -o ${partial}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE report
  ERROR_VARIABLE report)
if(NOT result EQUAL 0 OR report MATCHES "[Ee]rror|[Ww]arning" OR NOT EXISTS ${partial})
  file(REMOVE ${partial})
  message(FATAL_ERROR "abc2midi rejected ${SOURCE}:\n${report}")
endif()
file(RENAME ${partial} ${OUTPUT})
