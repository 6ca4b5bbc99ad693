# What `cmake --install` puts where a Linux program keeps it, and the Debian package that cpack makes
# of it (`cpack -G DEB` in the build folder).
#
# The font is not installed: the game reads Debian's own (fonts-wqy-microhei, WUXIA_FONT_FILE), which
# the package depends on, so that the system keeps the one copy up to date.

# The icon is painted by the game's painter at build time.
add_executable(wuxia-icon ${CMAKE_SOURCE_DIR}/src/app/IconMain.cpp)
target_link_libraries(wuxia-icon PRIVATE wuxia_game)
set(WUXIA_ICON ${CMAKE_BINARY_DIR}/wuxia.png)
add_custom_command(OUTPUT ${WUXIA_ICON} COMMAND wuxia-icon ${WUXIA_ICON} DEPENDS wuxia-icon VERBATIM)
add_custom_target(wuxia_icon ALL DEPENDS ${WUXIA_ICON})

install(TARGETS wuxia wuxia-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${WUXIA_INSTALL_DATA} FILES_MATCHING PATTERN "*.csv"
        PATTERN tools EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/wuxia.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${WUXIA_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wuxia)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "2D martial-arts action game")
set(CPACK_PACKAGE_DESCRIPTION
    "Steer a martial artist across an arena while waves of foes close in; his martial skills strike on\n"
    "their own, and every level gained offers new skills. Stages with a boss each, endless battles, a\n"
    "loadout of martial arts, draws, elixirs, cultivation and a daily sign-in. Texts are Chinese.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_CONTACT "wuxia developers <wuxia@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# As dpkg-shlibdeps finds them for the two programs on Debian 12, and the font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6 (>= 2.35), libstdc++6 (>= 11), libgcc-s1 (>= 3.0), libsdl2-2.0-0 (>= 2.0.18), "
    "libsdl2-ttf-2.0-0 (>= 2.0.15), libsdl2-mixer-2.0-0 (>= 2.6.0), libsdl2-image-2.0-0 (>= 2.0.5), "
    "libpng16-16 (>= 1.6.2-1), libbox2d2 (>= 2.4.1), libsqlite3-0 (>= 3.7.11), fonts-wqy-microhei")
string(JOIN "" CPACK_DEBIAN_PACKAGE_DEPENDS ${CPACK_DEBIAN_PACKAGE_DEPENDS})
include(CPack)
