# The story texts of assets/story are compiled into the program: each NAME.txt becomes
# generated/story/NAME.inc, a string literal that src/story/texts.cpp includes.
file(GLOB STORY_TEXTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/story/*.txt)
foreach(text IN LISTS STORY_TEXTS)
  get_filename_component(name ${text} NAME_WE)
  set(inc ${CMAKE_BINARY_DIR}/generated/story/${name}.inc)
  add_custom_command(OUTPUT ${inc}
    COMMAND ${CMAKE_COMMAND} -DIN=${text} -DOUT=${inc} -P ${CMAKE_SOURCE_DIR}/tools/story/embed.cmake
    DEPENDS ${text} ${CMAKE_SOURCE_DIR}/tools/story/embed.cmake
    COMMENT "Story text ${name}")
  target_sources(veltra_core PRIVATE ${inc})
endforeach()
target_include_directories(veltra_core PRIVATE ${CMAKE_BINARY_DIR}/generated)
