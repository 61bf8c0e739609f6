# Install rules of one program, made from its texts in packaging/programs/PROGRAM.cmake: the
# executable with its version note, desktop entry, catalogue entry, hicolor icons (pixel and
# scalable), manual page and package documents, all in the install component PROGRAM (one
# Debian package each).
include(GNUInstallDirs)
include(${PROJECT_SOURCE_DIR}/packaging/release.cmake)
enable_language(ASM)  # the version note is a small assembler source

# Where packaging/ writes the icons made from the program icon: SIZE.png for each size.
set(GREET_ICON_DIR ${PROJECT_BINARY_DIR}/packaging/icons)

# greet_program_texts(PROGRAM) sets, in the caller's scope, the texts of PROGRAM (name, name_it,
# summary, summary_it, generic_name, generic_name_it, keywords, keywords_it, categories,
# description, description_it, paragraphs apart by a blank line; screenshots).
macro(greet_program_texts program)
  include(${PROJECT_SOURCE_DIR}/packaging/programs/${program}.cmake)
  string(STRIP "${description}" description)
  string(STRIP "${description_it}" description_it)
endmacro()

function(greet_xml_escape out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(greet_xml_paragraphs out text lang_attribute)
  greet_xml_escape(text "${text}")
  string(REPLACE "\n\n" "</p>\n    <p${lang_attribute}>" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# greet_screenshots_xml(OUT ENTRY...) writes the catalogue's screenshot elements for entries
# "FILE|CAPTION|ITALIAN CAPTION", FILE a picture in docs/, the first the default one.
function(greet_screenshots_xml out)
  set(xml "")
  set(type " type=\"default\"")
  foreach(entry IN LISTS ARGN)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 file)
    list(GET fields 1 caption)
    list(GET fields 2 caption_it)
    greet_xml_escape(caption "${caption}")
    greet_xml_escape(caption_it "${caption_it}")
    # A PNG's width and height are the two big-endian words at byte 16.
    set(picture ${PROJECT_SOURCE_DIR}/docs/${file})
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${picture})
    file(READ ${picture} size HEX OFFSET 16 LIMIT 8)
    string(SUBSTRING ${size} 0 8 width)
    string(SUBSTRING ${size} 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    string(APPEND xml "    <screenshot${type}>\n"
      "      <caption>${caption}</caption>\n"
      "      <caption xml:lang=\"it\">${caption_it}</caption>\n"
      "      <image type=\"source\" width=\"${width}\" height=\"${height}\">"
      "${GREET_SCREENSHOT_BASE_URL}/${file}</image>\n"
      "    </screenshot>\n")
    set(type "")
  endforeach()
  string(STRIP "${xml}" xml)
  set(${out} "    ${xml}" PARENT_SCOPE)
endfunction()

# greet_read_licence() sets GREET_COPYRIGHT, the holder LICENSE names, and GREET_LICENSE_TEXT, its
# permission text as Debian's copyright format writes it: lines indented by one space, blank
# lines as " .".
function(greet_read_licence)
  set(file ${PROJECT_SOURCE_DIR}/LICENSE)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(READ ${file} licence)
  string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" notice "${licence}")
  set(GREET_COPYRIGHT "${CMAKE_MATCH_1}" PARENT_SCOPE)
  string(FIND "${licence}" "Permission" start)
  string(SUBSTRING "${licence}" ${start} -1 licence)
  string(STRIP "${licence}" licence)
  string(REPLACE "\n\n" "\n.\n" licence "${licence}")
  string(REPLACE "\n" "\n " licence " ${licence}")
  set(GREET_LICENSE_TEXT "${licence}" PARENT_SCOPE)
endfunction()
greet_read_licence()

function(greet_install_program program)
  greet_program_texts(${program})
  set(id ${GREET_ID_PREFIX}.${program})
  string(TOUPPER ${program} PROGRAM)
  greet_xml_paragraphs(description_xml "${description}" "")
  greet_xml_paragraphs(description_it_xml "${description_it}" " xml:lang=\"it\"")
  set(summary_man "${summary}")
  string(REPLACE "\n\n" "\n.PP\n" description_man "${description}")
  greet_screenshots_xml(screenshots_xml ${screenshots})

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
  # The compilers' version strings are of no use to the installed program; Debian's strip drops them.
  install(CODE "execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\"
                  COMMAND_ERROR_IS_FATAL ANY)" COMPONENT ${program})
  install(FILES ${out}/${id}.desktop DESTINATION ${data}/applications COMPONENT ${program})
  install(FILES ${out}/${id}.metainfo.xml DESTINATION ${data}/metainfo COMPONENT ${program})
  foreach(size IN LISTS GREET_ICON_IMAGE_SIZES GREET_ICON_SVG_SIZES)
    install(FILES ${GREET_ICON_DIR}/${size}.png DESTINATION ${data}/icons/hicolor/${size}x${size}/apps
            RENAME ${id}.png COMPONENT ${program})
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/assets/greet.svg DESTINATION ${data}/icons/hicolor/scalable/apps
          RENAME ${id}.svg COMPONENT ${program})
  install(FILES ${out}/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT ${program})
  install(FILES ${out}/copyright ${out}/changelog.gz DESTINATION ${data}/doc/${program} COMPONENT ${program})

  set_property(GLOBAL APPEND PROPERTY GREET_INSTALLED_PROGRAMS ${program})
endfunction()
