# Read by cpack as it starts (CPACK_PROJECT_CONFIG_FILE, set in cmake/Package.cmake): what a
# package must have, checked before anything is packed.
if(NOT CPACK_ORVANELLE_ICON_RENDERER)
  message(FATAL_ERROR "the package needs the PNG icons, and the build found no rsvg-convert to "
                      "render them (Debian: librsvg2-bin); install it and configure again")
endif()
