# What a player installs: the desktop entry, AppStream metadata, icons, the man page, and the
# Debian package made from the same install rules.

set(SCRAPYARD_APP_ID org.scrapyard.Scrapyard)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)

install(FILES ${packaging}/${SCRAPYARD_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/${SCRAPYARD_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${packaging}/icons/${size}x${size}/${SCRAPYARD_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${packaging}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The man page is made from the game's own --help and --version, so the two never disagree.
find_program(SCRAPYARD_HELP2MAN help2man)
find_program(SCRAPYARD_GZIP gzip)
if(SCRAPYARD_HELP2MAN AND SCRAPYARD_GZIP)
  set(manpage ${PROJECT_BINARY_DIR}/scrapyard.6)
  add_custom_command(
    OUTPUT ${manpage}.gz
    COMMAND ${SCRAPYARD_HELP2MAN} --no-info --section=6 --source=Scrapyard
            "--name=buy wrecks, restore them and sell them" --include=${packaging}/scrapyard.h2m
            --output=${manpage} $<TARGET_FILE:scrapyard>
    COMMAND ${SCRAPYARD_GZIP} -9nf ${manpage}
    DEPENDS scrapyard ${packaging}/scrapyard.h2m
    COMMENT "Writing the man page from scrapyard --help")
  set(changelog ${PROJECT_BINARY_DIR}/changelog.gz)
  add_custom_command(
    OUTPUT ${changelog}
    COMMAND ${SCRAPYARD_GZIP} -9nc ${packaging}/changelog > ${changelog}
    DEPENDS ${packaging}/changelog)
  add_custom_target(scrapyard_manpage ALL DEPENDS ${manpage}.gz ${changelog})
  install(FILES ${manpage}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
  message(STATUS "help2man or gzip not found: no man page (scripts/install-deps.sh installs them)")
endif()

# Redraws packaging/icons from the game's art code: cmake --build <dir> --target scrapyard_icons
add_executable(scrapyard_make_icons EXCLUDE_FROM_ALL tools/MakeIcons.cpp)
target_link_libraries(scrapyard_make_icons PRIVATE scrapyard_content scrapyard_warnings)
add_custom_target(scrapyard_icons COMMAND scrapyard_make_icons ${packaging}/icons
                  COMMENT "Drawing the desktop icons into packaging/icons")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME scrapyard)
set(CPACK_PACKAGE_VENDOR "The Scrapyard developers")
set(CPACK_PACKAGE_CONTACT "The Scrapyard developers <developers@scrapyard.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "car restoration and trading game")
set(CPACK_PACKAGE_DESCRIPTION
    "Buy wrecks, restore them through short hands-on stages (wheels off,\nhammering, grinding, painting, foam and wash, laser cutting, scraping,\nlevering, cables, parts back on), sell them to bidders, upgrade your\ntools, win special cars, customise them and drive them.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${packaging}/MoveToGames.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://scrapyard.org")
# The shared libraries come from dpkg-shlibdeps; the fonts and the GL driver are loaded at run
# time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-noto-core, fonts-noto-ui-core, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)
