# The licence, the change log and the manual page, where Debian's tools look
# for them: share/doc/kelvaro and share/man/man1, the two compressed as
# Debian's policy asks (gzip -9n: no name, no time stamp).
set(KELVARO_PACKAGE_MAINTAINER "Brelloway <support@brelloway.com>" CACHE STRING
    "Maintainer of the Debian package and author of its change log: name <address>")

# The copyright file quotes LICENSE: its holder line and its text, indented
# as the machine-readable format wants, an empty line written " .".
file(READ "${PROJECT_SOURCE_DIR}/LICENSE" kelvaro_license)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" _ "${kelvaro_license}")
set(KELVARO_COPYRIGHT "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^.*\n\n(Permission)" "\\1" kelvaro_license "${kelvaro_license}")
string(STRIP "${kelvaro_license}" kelvaro_license)
string(REPLACE "\n\n" "\n.\n" kelvaro_license "${kelvaro_license}")
string(REPLACE "\n" "\n " KELVARO_LICENSE_TEXT " ${kelvaro_license}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/LICENSE")
configure_file(copyright.in copyright @ONLY)
configure_file(changelog.in changelog @ONLY)
configure_file(kelvaro.1.in kelvaro.1 @ONLY)

find_program(GZIP_EXECUTABLE gzip REQUIRED)
set(kelvaro_compressed)
foreach(name changelog kelvaro.1)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
    add_custom_command(OUTPUT ${out}
                       COMMAND ${GZIP_EXECUTABLE} -9nc ${CMAKE_CURRENT_BINARY_DIR}/${name} > ${out}
                       DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${name} VERBATIM)
    list(APPEND kelvaro_compressed ${out})
endforeach()
add_custom_target(kelvaro_documentation ALL DEPENDS ${kelvaro_compressed})

set(kelvaro_docdir ${CMAKE_INSTALL_DATADIR}/doc/kelvaro)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
        DESTINATION ${kelvaro_docdir})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/kelvaro.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
