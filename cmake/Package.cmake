# The Debian package of the desktop game: `cpack -G DEB` in the build folder (tools/package.sh
# builds it with Debian's build flags). It holds what cmake/Install.cmake installs, under /usr.

set(CPACK_PACKAGE_NAME orvanelle)
set(CPACK_PACKAGE_VENDOR Vantorek)
set(CPACK_PACKAGE_CONTACT "${ORVANELLE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle money-collecting game, in Korean")
# Lines of the package's long description, under 80 columns as Debian asks.
set(CPACK_PACKAGE_DESCRIPTION [[
Orvanelle is an idle money-collecting game for the desktop, with every text
in Korean and every amount in won. Tap the play screen to fill the purse;
money also comes by itself, faster with every upgrade.
Buy five upgrades, trade ten properties on a market whose prices keep
rising, try six lottery tickets that pay up to a thousand times their cost,
and catch the thief who raids the purse before he gets away.
The game saves by itself every few seconds.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Folders the package makes are rwxr-xr-x whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORVANELLE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries' packages, found by dpkg-shlibdeps, and the fonts the texts are drawn in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-nanum)

# A package without the PNG icons shows no icon in most menus: cpack stops where the icon
# renderer was not found (cmake/PackageChecks.cmake reads this when it starts).
set(CPACK_ORVANELLE_ICON_RENDERER "${ORVANELLE_RSVG_CONVERT}")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageChecks.cmake)

include(CPack)
