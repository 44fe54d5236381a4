# add_content(<target> PACKER <executable> SOURCE <folder> OUTPUT <folder> USES <target>...)
#
# Makes a packer that knows the components of the targets that it USES, and a target that runs it whenever the
# sources or the packer have changed.
function(add_content target)
    cmake_parse_arguments(CONTENT "" "PACKER;SOURCE;OUTPUT" "USES" ${ARGN})
    add_executable(${CONTENT_PACKER} EXCLUDE_FROM_ALL $<TARGET_OBJECTS:pack_main>)
    target_link_libraries(${CONTENT_PACKER} PRIVATE tools_pack_cookers ${CONTENT_USES})

    # The names are a dependency too, or removing a file would go unnoticed.
    file(GLOB_RECURSE sources FOLLOW_SYMLINKS CONFIGURE_DEPENDS ${CONTENT_SOURCE}/*)
    set(names ${CMAKE_CURRENT_BINARY_DIR}/${target}.sources)
    file(CONFIGURE OUTPUT ${names} CONTENT "${sources}")

    add_custom_command(OUTPUT ${CONTENT_OUTPUT}/files.txt
        COMMAND ${CONTENT_PACKER} ${CONTENT_SOURCE} ${CONTENT_OUTPUT} ${CMAKE_CURRENT_BINARY_DIR}/${target}.cache
        DEPENDS ${CONTENT_PACKER} ${sources} ${names}
        COMMENT "Packing ${target}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${CONTENT_OUTPUT}/files.txt)
endfunction()

# add_test_content(<test executable> <folder in tests/content> <target>...)
#
# Packs the folder before the tests are built, with the components of the given targets. The tests open it with
# Testing::openTestContent().
function(add_test_content test folder)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/content/${folder})
    if(NOT TARGET test_content_${folder})
        add_content(test_content_${folder} PACKER pack_${folder} SOURCE ${PROJECT_SOURCE_DIR}/tests/content/${folder}
            OUTPUT ${output} USES ${ARGN})
        set_target_properties(pack_${folder} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    endif()
    add_dependencies(${test} test_content_${folder})
    target_compile_definitions(${test} PRIVATE TEST_CONTENT_DIRECTORY="${output}")
endfunction()
