# qor_embed_resources(<target> <folder>) builds the message and feature catalogs and the icon lists of a folder into a
# target, so that they are found by name wherever the program runs.
function(qor_embed_resources target folder)
    file(GLOB resources CONFIGURE_DEPENDS ${folder}/*.msg ${folder}/*.feat ${folder}/*.icons)
    if(NOT resources)
        return()
    endif()
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
    set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedResources.cmake)
    add_custom_command(
        OUTPUT ${source}
        COMMAND ${CMAKE_COMMAND} "-DRESOURCES=${resources}" -DOUTPUT=${source} -P ${script}
        DEPENDS ${resources} ${script}
        VERBATIM)
    target_sources(${target} PRIVATE ${source})
endfunction()
