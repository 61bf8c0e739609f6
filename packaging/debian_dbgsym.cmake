# Run by CPack once it has made the packages: makes each of its debug-symbol packages,
# NAME-dbgsym_VERSION_ARCH.ddeb, anew as Debian's own tools would. CPack's md5sums name the files
# by their path in its staging directory, and its package has no documents; the new one lists the
# files as installed and links /usr/share/doc/NAME-dbgsym to NAME's documents, copyright
# included, as Debian's debug-symbol packages do.
foreach(ddeb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT ddeb MATCHES "/([^/]+)-dbgsym_[^/]+\\.ddeb$")
    continue()
  endif()
  set(package ${CMAKE_MATCH_1})
  set(root ${ddeb}.root)
  file(REMOVE_RECURSE ${root})
  execute_process(COMMAND dpkg-deb --raw-extract ${ddeb} ${root} COMMAND_ERROR_IS_FATAL ANY)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${root} ${root}/usr/*)
  list(SORT files)
  set(md5sums "")
  foreach(file IN LISTS files)
    file(MD5 ${root}/${file} md5)
    string(APPEND md5sums "${md5}  ${file}\n")
  endforeach()
  file(WRITE ${root}/DEBIAN/md5sums "${md5sums}")
  file(MAKE_DIRECTORY ${root}/usr/share/doc)
  file(CREATE_LINK ${package} ${root}/usr/share/doc/${package}-dbgsym SYMBOLIC)
  # dpkg-deb takes its time stamps from SOURCE_DATE_EPOCH, as CPack does.
  execute_process(COMMAND dpkg-deb --root-owner-group --build ${root} ${ddeb}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${root})
endforeach()
