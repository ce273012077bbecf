# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# The Debian package: `cpack -G DEB` in a configured and built tree makes
# tinctor_<version>_<arch>.deb from the install rules. Its library
# dependencies are read off the program by dpkg-shlibdeps (package dpkg-dev),
# so they follow whatever Qt the program was built against.

set(CPACK_PACKAGE_NAME tinctor)
set(CPACK_PACKAGE_VENDOR "Malvoy")
set(CPACK_PACKAGE_CONTACT "Malvoy <${TINCTOR_CONTACT_EMAIL}>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${TINCTOR_HOME_PAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "choose the background, text and link colours of a web page")
# Lines of at most 80 characters: they appear as they are in the control file.
set(CPACK_PACKAGE_DESCRIPTION [[
Tinctor helps people who write web pages choose the three colours of a page:
the page background, the text and the links. Each colour is set with red,
green and blue sliders or typed as a six-digit hexadecimal code, and a sample
paragraph and a sample link show the three colours together.
.
The command tinctor-contrast checks the same contrast ratios from a script or
a CI job and suggests the nearest readable colours.]])
set(CPACK_STRIP_FILES ON)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(CPACK_GENERATOR DEB)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Runs natively in a Wayland session.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

include(CPack)
