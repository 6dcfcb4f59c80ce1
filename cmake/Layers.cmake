set(PRECOMPILED_HEADER ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)

# A library of every source under src/FOLDER. It sees only its own folder and those of the layers it links, through a
# link in the build folder, so an include that reaches upward does not compile.
function(add_layer name)
    cmake_parse_arguments(arg "" "FOLDER;EXCLUDE" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${arg_FOLDER}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "/src/${arg_EXCLUDE}/")
    endif()
    add_library(${name} STATIC ${sources} ${PRECOMPILED_HEADER})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)

    set(view ${PROJECT_BINARY_DIR}/layers/${name})
    cmake_path(GET arg_FOLDER PARENT_PATH parent)
    file(MAKE_DIRECTORY ${view}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${arg_FOLDER} ${view}/${arg_FOLDER} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${name} PRIVATE ${PRECOMPILED_HEADER})
endfunction()

# LAYERS are linked whole: components register themselves, and nothing else need name them.
function(add_program name)
    cmake_parse_arguments(arg "" "" "SOURCES;LAYERS;LIBRARIES" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LAYERS} ${arg_LIBRARIES})
    foreach(layer ${arg_LAYERS})
        set_property(TARGET ${name} PROPERTY LINK_LIBRARY_OVERRIDE_${layer} WHOLE_ARCHIVE)
    endforeach()
endfunction()
