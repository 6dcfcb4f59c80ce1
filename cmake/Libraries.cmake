find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

foreach(package bullet epoxy freetype2 glib-2.0 libcurl libenet libmicrohttpd libsecret-1 libsodium libzip openal pugixml
        sdl2 smf sqlite3 stb zlib)
    pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET ${package})
endforeach()

# Recast and Detour ship neither a CMake nor a pkg-config file.
find_path(RECAST_HEADERS Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(recast INTERFACE)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_HEADERS})
target_link_libraries(recast INTERFACE Recast Detour DetourCrowd)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE recast
    PkgConfig::bullet PkgConfig::epoxy PkgConfig::freetype2 PkgConfig::glib-2.0 PkgConfig::libcurl PkgConfig::libenet
    PkgConfig::libsecret-1 PkgConfig::libsodium PkgConfig::libzip PkgConfig::openal PkgConfig::sdl2 PkgConfig::smf
    PkgConfig::stb PkgConfig::zlib)

add_library(server_libraries INTERFACE)
target_link_libraries(server_libraries INTERFACE nlohmann_json::nlohmann_json
    PkgConfig::libenet PkgConfig::libmicrohttpd PkgConfig::libsodium PkgConfig::sqlite3 PkgConfig::zlib ssl crypto)
