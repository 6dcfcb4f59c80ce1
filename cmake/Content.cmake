# Every configuration shares one content folder, beside their own folders.
cmake_path(GET PROJECT_BINARY_DIR PARENT_PATH CONTENT_DIR)
cmake_path(APPEND CONTENT_DIR content)

add_custom_target(content ALL
    COMMAND python3 -B tools/content/build.py --assets assets --out ${CONTENT_DIR}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Building content"
    USES_TERMINAL)
