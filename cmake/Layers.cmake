# A library of the named folders of src/. Its include path holds links to those folders alone, so that including
# a layer which a target does not link fails the build.
function(tavo_add_layer target)
    set(include_root ${PROJECT_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${include_root})
    add_library(${target} STATIC)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
        target_sources(${target} PRIVATE ${sources})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${include_root}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${include_root})
endfunction()
