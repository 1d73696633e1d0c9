# `make package`: a Debian package that installs into /usr, named
# molvana_VERSION_ARCH.deb. dpkg-shlibdeps finds the libraries the programs
# link; the DejaVu fonts stand in for Verdana. Qt's translations give the
# save and print dialogs their German.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME molvana)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Molvana developers")
set(CPACK_PACKAGE_CONTACT ${MOLVANA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "compare the structural formulas of organic compounds")
set(CPACK_PACKAGE_DESCRIPTION
"Molvana is a teaching program for school chemistry. It draws the
structural formulas of two organic compounds at once, one above the
other, so that pupils can compare them. Its catalogue holds 466
compounds under their German names.

The command-line tool molvana-draw saves the same drawings as SVG,
PNG or PDF pictures.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${MOLVANA_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
include(CPack)
