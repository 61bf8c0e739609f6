# Install rules of one program, made from its texts in packaging/programs/PROGRAM.cmake: the
# executable with its version note, desktop entry, catalogue entry, hicolor icons, manual page
# and package documents, all in the install component PROGRAM (one Debian package each).
include(GNUInstallDirs)
include(${PROJECT_SOURCE_DIR}/packaging/release.cmake)
enable_language(ASM)  # the version note is a small assembler source

# Where packaging/ writes the icons made from the program icon: SIZE.png for each size.
set(GREET_ICON_DIR ${PROJECT_BINARY_DIR}/packaging/icons)

# greet_program_texts(PROGRAM) sets, in the caller's scope, the texts of PROGRAM (name, name_it,
# summary, summary_it, keywords, keywords_it, categories, description, description_it; paragraphs
# apart by a blank line).
macro(greet_program_texts program)
  include(${PROJECT_SOURCE_DIR}/packaging/programs/${program}.cmake)
  string(STRIP "${description}" description)
  string(STRIP "${description_it}" description_it)
endmacro()

function(greet_xml_paragraphs out text lang_attribute)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\n\n" "</p>\n    <p${lang_attribute}>" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(greet_install_program program)
  greet_program_texts(${program})
  set(id ${GREET_ID_PREFIX}.${program})
  string(TOUPPER ${program} PROGRAM)
  greet_xml_paragraphs(description_xml "${description}" "")
  greet_xml_paragraphs(description_it_xml "${description_it}" " xml:lang=\"it\"")
  set(summary_man "${summary}")
  string(REPLACE "\n\n" "\n.PP\n" description_man "${description}")

  set(templates ${PROJECT_SOURCE_DIR}/packaging/templates)
  set(out ${PROJECT_BINARY_DIR}/packaging/${program})
  configure_file(${templates}/desktop.in ${out}/${id}.desktop @ONLY)
  configure_file(${templates}/metainfo.xml.in ${out}/${id}.metainfo.xml @ONLY)
  configure_file(${templates}/version_note.S.in ${out}/version_note.S @ONLY)
  configure_file(${templates}/manpage.1.in ${out}/${program}.1 @ONLY)
  configure_file(${templates}/changelog.in ${out}/changelog @ONLY)
  configure_file(${templates}/copyright.in ${out}/copyright @ONLY)
  # Debian wants both compressed at the highest level and without a time stamp.
  add_custom_command(OUTPUT ${out}/${program}.1.gz ${out}/changelog.gz
    COMMAND gzip -9nkf ${program}.1 changelog
    DEPENDS ${out}/${program}.1 ${out}/changelog
    WORKING_DIRECTORY ${out} VERBATIM)
  add_custom_target(${program}_documents ALL DEPENDS ${out}/${program}.1.gz ${out}/changelog.gz)

  target_sources(${program} PRIVATE ${out}/version_note.S)

  set(data ${CMAKE_INSTALL_DATAROOTDIR})
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${program})
  install(FILES ${out}/${id}.desktop DESTINATION ${data}/applications COMPONENT ${program})
  install(FILES ${out}/${id}.metainfo.xml DESTINATION ${data}/metainfo COMPONENT ${program})
  foreach(size IN LISTS GREET_ICON_SIZES)
    install(FILES ${GREET_ICON_DIR}/${size}.png DESTINATION ${data}/icons/hicolor/${size}x${size}/apps
            RENAME ${id}.png COMPONENT ${program})
  endforeach()
  install(FILES ${out}/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT ${program})
  install(FILES ${out}/copyright ${out}/changelog.gz DESTINATION ${data}/doc/${program} COMPONENT ${program})

  set_property(GLOBAL APPEND PROPERTY GREET_INSTALLED_PROGRAMS ${program})
endfunction()
