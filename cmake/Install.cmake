# The game finds its content at ../share/zentrope from its own folder, so any prefix will do.
install(TARGETS zentrope zentrope-server DESTINATION bin)
install(DIRECTORY ${CONTENT_DIR}/ DESTINATION share/zentrope PATTERN ".*" EXCLUDE)
install(CODE "set(ENTRY_SOURCE \"${PROJECT_SOURCE_DIR}/packaging/zentrope.desktop\")")
install(SCRIPT cmake/DesktopEntry.cmake)
install(FILES ${CONTENT_DIR}/pictures/ui/app_icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME zentrope.png)
