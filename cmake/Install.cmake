# Installing the desktop game as Linux games are laid out (GNUInstallDirs), under any prefix:
#   games/orvanelle                             the program (ORVANELLE_INSTALL_PROGRAM_DIR)
#   share/orvanelle/{icon.svg,images/*.svg}     what it draws, found relative to the program
#   share/applications/, share/metainfo/        the menu entry and the AppStream metainfo
#   share/icons/hicolor/*/apps/orvanelle.*      the icon: the SVG, and PNGs rendered from it
#   share/man/man6/orvanelle.6.gz               the manual page
#   share/doc/orvanelle/{copyright,changelog.gz}
#   share/lintian/overrides/orvanelle           what lintian reads as a fault and is meant
# Included from the top-level CMakeLists.txt once the desktop program's targets exist.

include(GNUInstallDirs)

set(ORVANELLE_INSTALL_PROGRAM_DIR games CACHE STRING
    "Where the program goes, relative to the prefix (games or bin)")
set(ORVANELLE_MAINTAINER "Vantorek <orvanelle@vantorek.example>" CACHE STRING
    "Who the changelog and the Debian package name as maintainer: \"Name <address>\"")
set(ORVANELLE_APP_ID example.vantorek.Orvanelle)
set(ORVANELLE_INSTALL_ASSETS_DIR ${CMAKE_INSTALL_DATADIR}/orvanelle)
set(ORVANELLE_ICON_SIZES 16 22 24 32 48 64 128 256 512)

# The program finds its images from its own place, so the two folders must both be relative
# to the prefix: then the way from one to the other is the same under every prefix.
foreach(dir ORVANELLE_INSTALL_PROGRAM_DIR CMAKE_INSTALL_DATADIR)
  if(IS_ABSOLUTE "${${dir}}")
    message(FATAL_ERROR "${dir} must be relative to the prefix, not ${${dir}}")
  endif()
endforeach()
file(RELATIVE_PATH ORVANELLE_ASSETS_FROM_PROGRAM "/${ORVANELLE_INSTALL_PROGRAM_DIR}"
     "/${ORVANELLE_INSTALL_ASSETS_DIR}")
target_compile_definitions(orvanelle_sdl PRIVATE
                           ORVANELLE_INSTALLED_ASSETS="${ORVANELLE_ASSETS_FROM_PROGRAM}")
target_compile_definitions(orvanelle PRIVATE ORVANELLE_VERSION="${PROJECT_VERSION}")

# The changelog's date, as Debian's changelog format writes it.
execute_process(COMMAND date -u -R -d "${ORVANELLE_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE ORVANELLE_RELEASE_DATE_RFC2822
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE date_result)
if(NOT date_result EQUAL 0)
  message(FATAL_ERROR "cannot read the release date ${ORVANELLE_RELEASE_DATE}")
endif()

# --- Files made at build time ---------------------------------------------------------------
set(dist ${PROJECT_SOURCE_DIR}/dist)
set(made ${CMAKE_BINARY_DIR}/dist)
configure_file(${dist}/orvanelle.metainfo.xml.in ${made}/${ORVANELLE_APP_ID}.metainfo.xml @ONLY)
configure_file(${dist}/orvanelle.6.in ${made}/orvanelle.6 @ONLY)
configure_file(${dist}/changelog.in ${made}/changelog @ONLY)

# Compressed without a name or a time stamp, so that the same source makes the same package.
set(compressed)
foreach(name orvanelle.6 changelog)
  add_custom_command(OUTPUT ${made}/${name}.gz
                     COMMAND gzip -9nkf ${made}/${name}
                     DEPENDS ${made}/${name} VERBATIM)
  list(APPEND compressed ${made}/${name}.gz)
endforeach()

find_program(ORVANELLE_RSVG_CONVERT rsvg-convert)
set(icon_pngs)
if(ORVANELLE_RSVG_CONVERT)
  foreach(size ${ORVANELLE_ICON_SIZES})
    set(png ${made}/icons/${size}x${size}/orvanelle.png)
    file(MAKE_DIRECTORY ${made}/icons/${size}x${size})
    add_custom_command(OUTPUT ${png}
                       COMMAND ${ORVANELLE_RSVG_CONVERT} -w ${size} -h ${size}
                               -o ${png} ${PROJECT_SOURCE_DIR}/assets/icon.svg
                       DEPENDS ${PROJECT_SOURCE_DIR}/assets/icon.svg VERBATIM)
    list(APPEND icon_pngs ${png})
  endforeach()
else()
  # A developer's build plays without them; the Debian package (cpack) refuses to be made.
  message(WARNING "rsvg-convert not found (Debian: librsvg2-bin): only the SVG icon is "
                  "installed, and cpack will not make the package")
endif()
add_custom_target(orvanelle_install_files ALL DEPENDS ${compressed} ${icon_pngs})

# --- What goes where ------------------------------------------------------------------------
install(TARGETS orvanelle RUNTIME DESTINATION ${ORVANELLE_INSTALL_PROGRAM_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon.svg DESTINATION ${ORVANELLE_INSTALL_ASSETS_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/images DESTINATION ${ORVANELLE_INSTALL_ASSETS_DIR}
        FILES_MATCHING PATTERN "*.svg")
install(FILES ${dist}/orvanelle.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        RENAME ${ORVANELLE_APP_ID}.desktop)
install(FILES ${made}/${ORVANELLE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME orvanelle.svg)
foreach(size ${ORVANELLE_ICON_SIZES})
  if(ORVANELLE_RSVG_CONVERT)
    install(FILES ${made}/icons/${size}x${size}/orvanelle.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endif()
endforeach()
install(FILES ${made}/orvanelle.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${dist}/copyright ${made}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
# What lintian would report and the game means (the save's own key names).
install(FILES ${dist}/orvanelle.lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME orvanelle)
