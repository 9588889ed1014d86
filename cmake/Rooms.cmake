# A room is a folder of the program with a target of its own. Its headers are included by
# their path from the root ("stats/Median.h"), but only by targets that link it: the room's
# include directory holds nothing but a link to that one folder, so that an include across
# rooms that the CMake links do not allow fails to build.
function(faktorial_room target folder)
    set(root ${PROJECT_BINARY_DIR}/rooms/${folder})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()
