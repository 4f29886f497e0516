# add_layer(<name> [USES <layer>...] SOURCES <file>...)
#
# Makes the current folder a library. src/ is on nobody's include path: a layer's headers are
# reached through forwarding headers that only it and the layers that use it can see, so an
# include that points upward does not compile.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "USES;SOURCES")
    set(forwarders ${CMAKE_CURRENT_BINARY_DIR}/include)

    set(headers ${layer_SOURCES})
    list(FILTER headers INCLUDE REGEX "\\.h$")
    foreach(header IN LISTS headers)
        file(CONFIGURE OUTPUT ${forwarders}/${name}/${header}
             CONTENT "#include \"${CMAKE_CURRENT_SOURCE_DIR}/${header}\"\n")
    endforeach()

    add_library(${name} STATIC ${layer_SOURCES})
    target_include_directories(${name} PUBLIC ${forwarders})
    target_link_libraries(${name} PUBLIC ${layer_USES})
endfunction()
