# cmake --install: the program and its data in one folder of their own, a link
# in bin/, and the desktop entry, icons, MIME type and AppStream metadata.
include(GNUInstallDirs)
set(SQUARREL_APP_DIR ${CMAKE_INSTALL_LIBDIR}/squarrel)
# A Debian package puts a game's link in /usr/games and ships the scalable
# icon too; a plain install keeps bin/ and the sized icons alone.
option(SQUARREL_DEBIAN_LAYOUT "Install the link in games/ and the scalable icon, as Debian wants" OFF)
if(SQUARREL_DEBIAN_LAYOUT)
  set(SQUARREL_LINK_DIR games)
else()
  set(SQUARREL_LINK_DIR ${CMAKE_INSTALL_BINDIR})
endif()

install(TARGETS squarrel RUNTIME DESTINATION ${SQUARREL_APP_DIR})
# The sound and network modules, loaded from modules/ beside the program.
install(TARGETS squarrel_sound_module squarrel_net_module LIBRARY DESTINATION ${SQUARREL_APP_DIR}/modules)
foreach(folder images sounds scenario)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/${folder}/ DESTINATION ${SQUARREL_APP_DIR}/${folder}
          PATTERN ".keep" EXCLUDE)
endforeach()

# bin/squarrel -> ../lib/squarrel/squarrel; the program finds its data through
# its own resolved path.
install(CODE "
  set(bindir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${SQUARREL_LINK_DIR}\")
  file(MAKE_DIRECTORY \"\${bindir}\")
  file(RELATIVE_PATH target \"\${bindir}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${SQUARREL_APP_DIR}/squarrel\")
  file(CREATE_LINK \"\${target}\" \"\${bindir}/squarrel\" SYMBOLIC)
")

install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/squarrel.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/squarrel-sqg.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/io.github.squarrel.Squarrel.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Each size also at twice the density, in the theme's NxN@2 folder.
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/ui/resources/icon/squarrel_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME squarrel.png)
  install(FILES ${CMAKE_SOURCE_DIR}/ui/resources/icon/squarrel_${size}@2x.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}@2/apps
          RENAME squarrel.png)
endforeach()
if(SQUARREL_DEBIAN_LAYOUT)
  install(FILES ${CMAKE_SOURCE_DIR}/ui/resources/icon/squarrel.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  # Each user's files in their own folders, root's too (persist/data_paths.h).
  install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/installed-for-all-users
          DESTINATION ${SQUARREL_APP_DIR})
endif()
