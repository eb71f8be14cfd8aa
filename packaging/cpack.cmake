# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# `cpack` in the build folder: quorrel_<version>_amd64.deb (component system) and the
# portable program folder as quorrel-<version>-portable.tar.gz (the default component).
set(CPACK_PACKAGE_NAME quorrel)
set(CPACK_PACKAGE_VENDOR "The Quorrel developers")
set(CPACK_PACKAGE_CONTACT "${QUORREL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "multiple-choice tests: a test runner and a test file editor")
set(CPACK_PACKAGE_DESCRIPTION
"Quorrel is a pair of desktop programs for multiple-choice tests in the
classroom. The teacher writes a test record by record in the editor pennick;
the learner takes it in the test runner quorrel1, questions in random order
and answers in a random rotation, and ends on a result screen with the
percentage, a letter grade and the time taken, printed as a certificate.
quorrel-convert imports questions from Moodle XML, GIFT, Aiken and CSV files.

An authorize code guards editing existing tests and fixing the test that
every learner takes. The code and the teachers' choices live in
/var/lib/quorrel, which the members of the group quorrel may change.")
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)

set(CPACK_DEBIAN_PACKAGE_NAME quorrel)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUORREL_PACKAGE_MAINTAINER}")
# The libraries (Qt 6 with its sound and print plugins, libsodium) are found by
# dpkg-shlibdeps; what the programs need without linking it is named here: the fonts they
# are drawn in, lp for the certificate, groupadd for the postinst, and Qt's own catalogues for
# the Open dialog and the standard buttons in the learner's language. Liberation draws the
# Latin and Cyrillic of the programs' languages, Noto CJK their Japanese.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-noto-cjk, qt6-translations-l10n, cups-client, passwd")
# Noto draws the Arabic and Thai of tests in those code pages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-plugins-base, fonts-noto-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${CMAKE_CURRENT_SOURCE_DIR}/debian/postinst
    ${CMAKE_CURRENT_SOURCE_DIR}/debian/postrm
    ${CMAKE_CURRENT_SOURCE_DIR}/debian/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_ARCHIVE_FILE_NAME quorrel-${PROJECT_VERSION}-portable)

# Each generator takes its own component and its own prefix.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/cpackgenerators.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE} [[
if(CPACK_GENERATOR STREQUAL "DEB")
    set(CPACK_COMPONENTS_ALL system)
    set(CPACK_PACKAGING_INSTALL_PREFIX "/")
else()
    set(CPACK_COMPONENTS_ALL Unspecified)
    # The portable archive unpacks into a folder of its own.
    set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
    set(CPACK_PACKAGE_FILE_NAME "${CPACK_ARCHIVE_FILE_NAME}")
endif()
]])

include(CPack)
