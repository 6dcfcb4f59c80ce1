if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
    message(FATAL_ERROR "Build with clang 16 or later (cmake --preset release): g++ 12 miscompiles our coroutines.")
endif()

option(ZENTROPE_SANITIZE "Build with ASan and UBSan, and build the fuzz targets" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-pthread -Wall -Wextra -Werror -Wno-missing-field-initializers
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/= "SHELL:-Xclang -fno-pch-timestamp")
# Exported symbols give the log's traces their names.
add_link_options(-pthread -fuse-ld=mold -rdynamic)

if(ZENTROPE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
