# Every configuration shares one content folder, beside their own folders.
cmake_path(GET PROJECT_BINARY_DIR PARENT_PATH CONTENT_DIR)
cmake_path(APPEND CONTENT_DIR content)

add_custom_target(content ALL
    COMMAND python3 -B tools/content/build.py --assets assets --out ${CONTENT_DIR}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Building content"
    USES_TERMINAL)

# A sanitized bake would be slow; that build uses the meshes of the others, or bakes as a scene wakes.
if(NOT ZENTROPE_SANITIZE)
    add_program(zentrope-bake SOURCES tools/bake/main.cpp LAYERS engine game)
    add_custom_target(navigation ALL COMMAND zentrope-bake COMMENT "Baking navigation meshes")
    add_dependencies(navigation content)

    add_custom_target(packages ALL
        COMMAND python3 -B ${PROJECT_SOURCE_DIR}/tools/pack.py ${CONTENT_DIR}
        COMMENT "Packing downloadable content")
    add_dependencies(packages navigation)
endif()
