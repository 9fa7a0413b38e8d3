# The Debian package: `cpack -G DEB` in the build folder writes roadlog_<version>_<arch>.deb
# with every installed program, its man page, the desktop entry, the icons and the AppStream
# description. Included at the end of the top-level CMakeLists.txt, after the install rules.

# The programs the package installs, each with the one-line summary of its man page.
set(ROADLOG_INSTALLED_PROGRAMS
  "roadlog|view the recordings of a dashcam memory card"
  "roadlog-info|list the recordings of a dashcam memory card"
  "roadlog-export|write a clip of a dashcam recording"
  "roadlog-report|write the report of one second of a dashcam recording as a PDF"
  "roadlog-cfg|read and write a dashcam's setting and time files")

# Man pages: help2man turns each program's --help into a page while the program builds, so
# the pages never lag behind the options.
find_program(HELP2MAN help2man)
if(HELP2MAN)
  set(man_dir ${PROJECT_BINARY_DIR}/man)
  set(man_pages)
  foreach(entry IN LISTS ROADLOG_INSTALLED_PROGRAMS)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 program)
    list(GET entry 1 summary)
    set(page ${man_dir}/${program}.1.gz)
    add_custom_command(
      OUTPUT ${page}
      COMMAND ${CMAKE_COMMAND} -DHELP2MAN=${HELP2MAN} -DPROGRAM=$<TARGET_FILE:${program}>
              -DSUMMARY=${summary} -DVERSION=${PROJECT_VERSION} -DOUTPUT=${page}
              -P ${PROJECT_SOURCE_DIR}/cmake/MakeManPage.cmake
      DEPENDS ${program} ${PROJECT_SOURCE_DIR}/cmake/MakeManPage.cmake
      COMMENT "Writing the man page of ${program}"
      VERBATIM)
    list(APPEND man_pages ${page})
  endforeach()
  add_custom_target(roadlog_man_pages ALL DEPENDS ${man_pages})
  install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  message(WARNING "help2man not found: the programs get no man pages. "
                  "Install the Debian package help2man (scripts/install-deps.sh).")
endif()

# Everything the package installs that the build makes: `cmake --build build --target
# roadlog_package_contents` before cpack builds what the package needs and nothing else.
set(installed_programs)
foreach(entry IN LISTS ROADLOG_INSTALLED_PROGRAMS)
  string(REGEX REPLACE "\\|.*" "" program "${entry}")
  list(APPEND installed_programs ${program})
endforeach()
add_custom_target(roadlog_package_contents DEPENDS ${installed_programs} roadlog_icons)
if(HELP2MAN)
  add_dependencies(roadlog_package_contents roadlog_man_pages)
endif()

# The package's own documents: the copyright file, the change log (compressed the way Debian
# wants it: best compression, no name or time stamp in the header).
string(TIMESTAMP ROADLOG_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/changelog.in
               ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)
execute_process(COMMAND gzip -9n -f -k ${PROJECT_BINARY_DIR}/debian/changelog
                RESULT_VARIABLE gzip_result)
if(NOT gzip_result EQUAL 0)
  message(FATAL_ERROR "gzip could not compress ${PROJECT_BINARY_DIR}/debian/changelog")
endif()
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/roadlog)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/copyright DESTINATION ${doc_dir})
install(FILES ${PROJECT_BINARY_DIR}/debian/changelog.gz DESTINATION ${doc_dir})
# A lintian warning that cannot be mended is explained, one line each, in this file; the
# package has none today.
set(lintian_overrides ${PROJECT_SOURCE_DIR}/cmake/debian/roadlog.lintian-overrides)
if(EXISTS ${lintian_overrides})
  install(FILES ${lintian_overrides} DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
          RENAME roadlog)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME roadlog)
set(CPACK_PACKAGE_VENDOR "The Roadlog developers")
set(CPACK_PACKAGE_CONTACT "The Roadlog developers <roadlog@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer for dashcam memory cards")
# Lines of at most 79 characters with the space the control file puts before each.
set(CPACK_PACKAGE_DESCRIPTION
    "Roadlog lists the recordings of a dashcam memory card and plays the front
and rear cameras in step with the G-sensor graph, the GPS map, the speed and
the distance driven, and keeps bookmarks and memos for each recording.

The package also holds the command-line tools roadlog-info (the recordings
of a card with their telemetry, or their GPS track as GPX), roadlog-export (a
clip of a drive), roadlog-report (the report of a moment as a PDF) and
roadlog-cfg (the camera's setting and time files).")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.org/roadlog/")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the programs link come from dpkg-shlibdeps; these are the ones they load by
# name at run time, which it cannot see:
#  - fonts-liberation2: "Arial" of the windows is Liberation Sans by fontconfig's
#    substitution, and roadlog-export draws its overlay with LiberationSans-Bold.ttf by path;
#  - fonts-noto-cjk: the Korean, Japanese and Chinese texts;
#  - libssl3: Qt loads OpenSSL for the https map tiles.
# (QtWebEngineProcess, the browser engine's helper program, comes with the libraries:
# dpkg-shlibdeps adds libqt6webenginecore6-bin for libQt6WebEngineCore.)
# Qt's translations give the file choosers' buttons the chosen language when installed.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation2, fonts-noto-cjk, libssl3")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# Read by cpack itself: stops with the package to install when a tool it needs is missing.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/CPackChecks.cmake)
include(CPack)
