# Install rules of one program, made from its texts in packaging/programs/PROGRAM.cmake: the
# executable with its version note, desktop entry, catalogue entry, hicolor icons (pixel and
# scalable) and manual pages in English and Italian. debian/PROGRAM.install and .manpages put
# them in the program's own Debian package.
include(GNUInstallDirs)
include(${PROJECT_SOURCE_DIR}/packaging/release.cmake)
enable_language(ASM)  # the version note is a small assembler source

# Where packaging/ writes the icons made from the program icon: SIZE.png for each size.
set(GREET_ICON_DIR ${PROJECT_BINARY_DIR}/packaging/icons)

# greet_program_texts(PROGRAM) sets, in the caller's scope, the texts of PROGRAM (name, name_it,
# summary, summary_it, generic_name, generic_name_it, keywords, keywords_it, categories,
# description, description_it, paragraphs apart by a blank line; screenshots), and those a
# program with arguments sets for itself: its command line in the desktop entry (exec) and the
# entry's actions (desktop_actions), its manual pages' synopsis and usage (synopsis_man,
# usage_man, usage_man_it) and its catalogue entry's languages (languages_xml).
macro(greet_program_texts program)
  set(exec ${program})
  set(desktop_actions "")
  set(synopsis_man ".B ${program}")
  set(usage_man ".B ${program}\ntakes no options or arguments, reads no file and stores nothing.\nIts user interface is in Italian.")
  set(usage_man_it ".B ${program}\nnon accetta opzioni né argomenti, non legge file e non salva nulla.\nLa sua interfaccia è in italiano.")
  set(languages_xml "    <lang percentage=\"100\">it</lang>")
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

function(greet_install_program program)
  greet_program_texts(${program})
  # A program's id is programs.txt's; the inspector's, with no hyphen in a catalogue id, is
  # it.greet.saluti_inspect.
  set(id ${GREET_DESKTOP_ID_${program}})
  if(NOT id)
    string(REPLACE "-" "_" id ${GREET_ID_PREFIX}.${program})
  endif()
  # A manual page writes a hyphen as \-, or it reads as a minus sign.
  string(REPLACE "-" "\\-" program_man "${program}")
  string(TOUPPER "${program_man}" PROGRAM_MAN)
  greet_xml_paragraphs(description_xml "${description}" "")
  greet_xml_paragraphs(description_it_xml "${description_it}" " xml:lang=\"it\"")
  string(REPLACE "\n\n" "\n.PP\n" description_man "${description}")
  string(REPLACE "\n\n" "\n.PP\n" description_man_it "${description_it}")
  greet_screenshots_xml(screenshots_xml ${screenshots})

  set(templates ${PROJECT_SOURCE_DIR}/packaging/templates)
  set(out ${PROJECT_BINARY_DIR}/packaging/${program})
  configure_file(${templates}/desktop.in ${out}/${id}.desktop @ONLY)
  configure_file(${templates}/metainfo.xml.in ${out}/${id}.metainfo.xml @ONLY)
  configure_file(${templates}/version_note.S.in ${out}/version_note.S @ONLY)
  # NAME.LANGUAGE.1 is how dh_installman knows a translated page.
  configure_file(${templates}/manpage.1.in ${out}/${program}.1 @ONLY)
  configure_file(${templates}/manpage.it.1.in ${out}/${program}.it.1 @ONLY)

  target_sources(${program} PRIVATE ${out}/version_note.S)

  set(data ${CMAKE_INSTALL_DATAROOTDIR})
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${program})
  install(FILES ${out}/${id}.desktop DESTINATION ${data}/applications COMPONENT ${program})
  install(FILES ${out}/${id}.metainfo.xml DESTINATION ${data}/metainfo COMPONENT ${program})
  foreach(size IN LISTS GREET_ICON_IMAGE_SIZES GREET_ICON_SVG_SIZES)
    install(FILES ${GREET_ICON_DIR}/${size}.png DESTINATION ${data}/icons/hicolor/${size}x${size}/apps
            RENAME ${id}.png COMPONENT ${program})
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/assets/greet.svg DESTINATION ${data}/icons/hicolor/scalable/apps
          RENAME ${id}.svg COMPONENT ${program})
  install(FILES ${out}/${program}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT ${program})
  install(FILES ${out}/${program}.it.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/it/man1 RENAME ${program}.1
          COMPONENT ${program})
endfunction()
