# cpack -G DEB: a package for Debian 12 installing under /usr.
set(CPACK_PACKAGE_NAME kolidar)
set(CPACK_PACKAGE_VENDOR "The Kolidar team")
set(CPACK_PACKAGE_CONTACT "The Kolidar team <kolidar@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching program animating an elastic collision of two balls")
set(CPACK_PACKAGE_DESCRIPTION "Kolidar 2D animates a two-dimensional elastic collision of two balls.
Three sliders set the first ball's speed, the mass ratio and the impact
parameter; the picture shows the balls, their velocity arrows, dotted
paths and speeds. The interface speaks Polish, English and Ukrainian.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://example.org/kolidar")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries come from dpkg-shlibdeps; the fonts and Qt's Wayland platform
# plugin are loaded at run time, so nothing links against them and they must
# be named here.  Without the plugin a Wayland desktop needs XWayland.  Qt's
# own translations (qt6-translations-l10n) are read at run time as well: the
# file dialog and the message boxes' buttons in the interface's language.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-lato, fonts-liberation2, qt6-wayland, qt6-translations-l10n")

include(CPack)
