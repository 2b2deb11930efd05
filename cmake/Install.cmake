# `cmake --install build/release --prefix DIR` lays out a folder that runs from anywhere: the program with its data
# folder beside it in lib/tavo-numbers, a relative link to it in bin, and the desktop entry and icons under share.
# The tests and the developer's tools stay in the build.

set(tavo_install_home lib/tavo-numbers)
set(tavo_app_id io.tavopell.numbers)

install(TARGETS tavo-numbers RUNTIME DESTINATION ${tavo_install_home})
# The program finds its data beside its own file, which the link in bin resolves to.
install(CODE "
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    file(CREATE_LINK ../${tavo_install_home}/tavo-numbers \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/tavo-numbers\"
         SYMBOLIC)")
install(DIRECTORY ${PROJECT_BINARY_DIR}/data DESTINATION ${tavo_install_home} USE_SOURCE_PERMISSIONS)

# The icon is drawn once as SVG; the pictures that some desktops still want are rendered from it.
find_program(TAVO_RSVG_CONVERT rsvg-convert REQUIRED)
set(tavo_icon_source ${PROJECT_SOURCE_DIR}/dist/${tavo_app_id}.svg)
set(tavo_icon_pictures)
foreach(size IN ITEMS 48 64 128 256)
    set(picture ${PROJECT_BINARY_DIR}/icons/${size}/${tavo_app_id}.png)
    add_custom_command(OUTPUT ${picture}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}
        COMMAND ${TAVO_RSVG_CONVERT} --width ${size} --height ${size} --output ${picture} ${tavo_icon_source}
        DEPENDS ${tavo_icon_source} VERBATIM)
    list(APPEND tavo_icon_pictures ${picture})
    install(FILES ${picture} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${tavo_icon_pictures})
install(FILES ${tavo_icon_source} DESTINATION share/icons/hicolor/scalable/apps)

# The entry names the installed program by its full path, so that a menu finds it though bin is not on the PATH.
install(CODE "
    set(program \"\${CMAKE_INSTALL_PREFIX}/bin/tavo-numbers\")
    configure_file(${PROJECT_SOURCE_DIR}/dist/${tavo_app_id}.desktop.in
                   \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/${tavo_app_id}.desktop\" @ONLY)
    message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/${tavo_app_id}.desktop\")")
