# Compressed documentation: the manual pages of the three commands and the
# package's change log, gzipped at build time with neither name nor time
# stamp so that two builds give the same bytes; the copyright as it is.
find_program(QUILLO_GZIP gzip REQUIRED)
set(QUILLO_DOC_BUILD_DIR ${CMAKE_BINARY_DIR}/doc)
set(QUILLO_DOC_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/doc/quillo)

# Appends the gzipped copy of source (named output) to the list outputs.
function(quillo_gzip source output outputs)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${QUILLO_GZIP} -9n < ${source} > ${output}
    DEPENDS ${source}
    COMMENT "Compressing ${source}")
  set(${outputs} ${${outputs}} ${output} PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY ${QUILLO_DOC_BUILD_DIR}/man1)
set(QUILLO_DOC_FILES)
foreach(page quillo quillo-cli karbin)
  quillo_gzip(${CMAKE_SOURCE_DIR}/docs/man/${page}.1 ${QUILLO_DOC_BUILD_DIR}/man1/${page}.1.gz QUILLO_DOC_FILES)
endforeach()
quillo_gzip(${CMAKE_SOURCE_DIR}/packaging/changelog ${QUILLO_DOC_BUILD_DIR}/changelog.Debian.gz QUILLO_DOC_FILES)
add_custom_target(quillo_docs ALL DEPENDS ${QUILLO_DOC_FILES})

install(DIRECTORY ${QUILLO_DOC_BUILD_DIR}/man1 DESTINATION ${CMAKE_INSTALL_MANDIR})
install(FILES ${QUILLO_DOC_BUILD_DIR}/changelog.Debian.gz ${CMAKE_SOURCE_DIR}/packaging/copyright
        DESTINATION ${QUILLO_DOC_INSTALL_DIR})
# Each tag hidden here is explained in the file.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME quillo)
