# Run by `cmake --install`: writes the desktop entry with the game's full path, since the prefix's bin folder need not
# be on PATH, and refreshes the cache through which desktops find the handler of "zentrope://" links.
set(applications "${CMAKE_INSTALL_PREFIX}/share/applications")
file(READ "${ENTRY_SOURCE}" entry)
set(game "${CMAKE_INSTALL_PREFIX}/bin/zentrope")
if(game MATCHES "[ \t\"'\\$`]")
    # Quoted as desktop entries ask, though simpler openers then cannot follow it.
    string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" game "${game}")
    set(game "\"${game}\"")
endif()
string(REPLACE "Exec=zentrope " "Exec=${game} " entry "${entry}")
message(STATUS "Installing: $ENV{DESTDIR}${applications}/zentrope.desktop")
file(WRITE "$ENV{DESTDIR}${applications}/zentrope.desktop" "${entry}")
find_program(UPDATE_DESKTOP_DATABASE update-desktop-database)
if(UPDATE_DESKTOP_DATABASE AND "$ENV{DESTDIR}" STREQUAL "")
    execute_process(COMMAND "${UPDATE_DESKTOP_DATABASE}" "${applications}")
endif()
