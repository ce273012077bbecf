# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# tinctor_include_folders(TARGET PATH...)
# Lets TARGET, and whatever links it, write #include "PATH/..." for each
# PATH (a folder or a header of the source tree, relative to its top), and
# nothing else of the tree: each target gets a folder of its own in the
# build tree that holds only symbolic links to those paths. So an include
# line compiles only where the library that holds the header is linked.
function(tinctor_include_folders target)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    # Links left from an earlier list go; removing a link leaves its target.
    file(REMOVE_RECURSE ${root})
    foreach(path IN LISTS ARGN)
        get_filename_component(parent ${root}/${path} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
    endforeach()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    elseif(type STREQUAL "EXECUTABLE")
        target_include_directories(${target} PRIVATE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
