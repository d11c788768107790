# Run by CPack on its staging folder: Debian keeps games in /usr/games.
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
if(EXISTS "${usr}/bin/scrapyard")
  file(MAKE_DIRECTORY "${usr}/games")
  file(RENAME "${usr}/bin/scrapyard" "${usr}/games/scrapyard")
  file(REMOVE_RECURSE "${usr}/bin")
endif()
