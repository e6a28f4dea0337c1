# The installed form: one program folder, <prefix>/lib/quillora, holding both
# programs and every file they read beside themselves (templates, Logo.Jpg,
# Letters/), launchers in <prefix>/bin, and the desktop's entries, icons and
# AppStream metadata under <prefix>/share. Any prefix and DESTDIR work; the
# Debian package (scripts/package.sh) installs under /usr.
set(QUILLORA_INSTALL_PROGRAM_DIR lib/quillora)
set(desktop ${CMAKE_SOURCE_DIR}/src/app/desktop)
set(QUILLORA_DESKTOP_IDS example.corvane.Quillora example.corvane.Novolift)

install(TARGETS Quillora Novolift RUNTIME DESTINATION ${QUILLORA_INSTALL_PROGRAM_DIR})
file(GLOB templates CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/reports/templates/*)
install(FILES ${templates} DESTINATION ${QUILLORA_INSTALL_PROGRAM_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/src/reports/Letters DESTINATION ${QUILLORA_INSTALL_PROGRAM_DIR})

# Relative links, so the tree works under any prefix and inside DESTDIR; the
# programs find their folder through the link.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/launchers)
foreach(program Quillora Novolift)
  string(TOLOWER ${program} launcher)
  file(CREATE_LINK ../${QUILLORA_INSTALL_PROGRAM_DIR}/${program} ${CMAKE_BINARY_DIR}/launchers/${launcher}
       SYMBOLIC)
  install(FILES ${CMAKE_BINARY_DIR}/launchers/${launcher} DESTINATION bin)
endforeach()

# The entries name the installed folders, which are known only when installing.
set(QUILLORA_DESKTOP_SOURCE ${desktop})
set(QUILLORA_DESKTOP_BUILD ${CMAKE_BINARY_DIR}/desktop)
configure_file(${CMAKE_SOURCE_DIR}/cmake/InstallDesktopEntries.cmake.in
               ${CMAKE_BINARY_DIR}/InstallDesktopEntries.cmake @ONLY)
install(SCRIPT ${CMAKE_BINARY_DIR}/InstallDesktopEntries.cmake)

configure_file(${desktop}/example.corvane.Quillora.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/desktop/example.corvane.Quillora.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/desktop/example.corvane.Quillora.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${desktop}/icons/hicolor DESTINATION share/icons)
foreach(id ${QUILLORA_DESKTOP_IDS})
  install(FILES ${desktop}/icons/${id}.svg DESTINATION share/icons/hicolor/scalable/apps)
endforeach()

# The Debian package. Its dependencies are the shared libraries the programs
# link, as dpkg-shlibdeps finds them, and the fonts the templates are measured
# with (metric-compatible with the Arial and Courier New they name).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillora)
set(CPACK_PACKAGE_VENDOR Corvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH})
set(CPACK_PACKAGE_CONTACT "Corvane <support@corvane.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "office administrator for a sole trader or small business")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quillora keeps a diary, clients with billing, expense and income ledgers\n\
with GST, filters, totals, graphs and a taxation breakdown, prints invoices,\n\
statements, labels, envelopes and money reports, and has loan and annuity\n\
calculators. Novolift, beside it, checks for newer versions.")
set(CPACK_DEBIAN_PACKAGE_SECTION office)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
