# Installs the build into a fresh prefix and checks what a desktop needs from it: the program (which
# answers --version and runs from its installed data), the data with the window's icon, the desktop
# entry, the icon at every size in the hicolor theme, the AppStream description and the manual
# page, which names every option the program's --help lists.
#
#   cmake -DBUILD_DIR=... -DPREFIX=... -DVERSION=... -DICON_SIZES=16,32,... -P check_install.cmake
cmake_minimum_required(VERSION 3.25)

set(failures "")
macro(fail text)
  string(APPEND failures "  ${text}\n")
endmacro()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${err}")
endif()

set(desktop ${PREFIX}/share/applications/veltra.desktop)
set(metainfo ${PREFIX}/share/metainfo/io.github.veltra.veltra.metainfo.xml)
set(manpage ${PREFIX}/share/man/man6/veltra.6)
set(program ${PREFIX}/bin/veltra)
foreach(file ${program} ${desktop} ${metainfo} ${manpage} ${PREFIX}/share/veltra/icon.png
        ${PREFIX}/share/icons/hicolor/scalable/apps/veltra.svg)
  if(NOT EXISTS ${file})
    fail("missing ${file}")
  endif()
endforeach()

# A PNG's width and height are the two big-endian words at byte 16 of its header.
function(png_size file out)
  file(READ ${file} head OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${head}" 0 8 w)
  string(SUBSTRING "${head}" 8 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  set(${out} "${w}x${h}" PARENT_SCOPE)
endfunction()

string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")
foreach(size IN LISTS ICON_SIZES)
  set(icon ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/veltra.png)
  if(NOT EXISTS ${icon})
    fail("missing ${icon}")
    continue()
  endif()
  png_size(${icon} got)
  if(NOT got STREQUAL "${size}x${size}")
    fail("${icon} is ${got}, not ${size}x${size}")
  endif()
endforeach()
if(EXISTS ${PREFIX}/share/veltra/icon.png)
  png_size(${PREFIX}/share/veltra/icon.png got)
  if(NOT got STREQUAL "128x128")
    fail("the window's icon share/veltra/icon.png is ${got}, not 128x128")
  endif()
endif()

# The desktop entry, the AppStream description and the icon name agree.
if(EXISTS ${desktop})
  file(STRINGS ${desktop} lines)
  foreach(want "Exec=veltra" "Icon=veltra" "Type=Application")
    if(NOT want IN_LIST lines)
      fail("veltra.desktop has no line ${want}")
    endif()
  endforeach()
endif()
if(EXISTS ${metainfo})
  file(READ ${metainfo} xml)
  foreach(want "<id>io.github.veltra.veltra</id>" "<launchable type=\"desktop-id\">veltra.desktop</launchable>"
          "<icon type=\"stock\">veltra</icon>" "<binary>veltra</binary>" "<release version=\"${VERSION}\"")
    string(FIND "${xml}" "${want}" at)
    if(at EQUAL -1)
      fail("the metainfo has no ${want}")
    endif()
  endforeach()
endif()

if(EXISTS ${program})
  execute_process(COMMAND ${program} --version RESULT_VARIABLE rc OUTPUT_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "veltra ${VERSION}\n")
    fail("veltra --version exited ${rc} printing '${out}', not 'veltra ${VERSION}'")
  endif()
  # No d/ beside the installed program: it must find share/veltra; a picture it cannot find is
  # complained about on the error output.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${PREFIX}/save SDL_AUDIODRIVER=dummy
                          ${program} --headless --frames 30
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    fail("the installed program did not run from its installed data (exit ${rc}): ${err}")
  endif()

  # Every option of --help is in the manual page (written there as \-\-name).
  execute_process(COMMAND ${program} --help OUTPUT_VARIABLE usage)
  string(REGEX MATCHALL "(^|[ \n])--[a-z][a-z-]*" options "${usage}")
  list(LENGTH options count)
  if(count LESS 10)
    fail("--help lists only ${count} options: ${usage}")
  endif()
  if(EXISTS ${manpage})
    file(READ ${manpage} roff)
    foreach(option IN LISTS options)
      string(STRIP "${option}" option)
      string(REPLACE "-" "\\-" escaped "${option}")
      set(described FALSE)
      foreach(macro ".B " ".BI " ".BR ")
        foreach(after " " "\n")
          string(FIND "${roff}" "\n${macro}${escaped}${after}" at)
          if(NOT at EQUAL -1)
            set(described TRUE)
          endif()
        endforeach()
      endforeach()
      if(NOT described)
        fail("the manual page does not describe ${option}")
      endif()
    endforeach()
  endif()
endif()

if(EXISTS ${manpage})
  file(STRINGS ${manpage} th REGEX "^\\.TH ")
  if(NOT th MATCHES "^\\.TH VELTRA 6 .*veltra ${VERSION}")
    fail("the manual page's title line '${th}' is not section 6 of veltra ${VERSION}")
  endif()
endif()

if(failures)
  message(FATAL_ERROR "The install into ${PREFIX} is not whole:\n${failures}")
endif()
file(REMOVE_RECURSE ${PREFIX})
message(STATUS "Install into ${PREFIX}: everything in place")
