# One precompiled header of the standard library serves every target.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
set(STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <ranges> <set> <span> <string> <string_view> <tuple> <unordered_map> <unordered_set> <variant>
    <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
    <boost/describe.hpp>)
add_library(standard_headers OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
target_precompile_headers(standard_headers PRIVATE ${STANDARD_HEADERS})
target_link_libraries(standard_headers PRIVATE fmt::fmt)

function(use_standard_headers target)
    target_precompile_headers(${target} REUSE_FROM standard_headers)
    target_link_libraries(${target} PRIVATE fmt::fmt)
endfunction()

# add_area(<folder> [USES <target>...] [PRIVATE <target>...])
#
# Makes a target of the sources beneath a folder, named after its path: zuengine/events is zuengine_events.
# Its include path holds links to its own folder and to those of the areas it USES and nothing else, so an include
# against the direction of the layers is not found. Areas are linked as objects, not archives, because components
# register themselves and nothing else may refer to them.
function(add_area folder)
    cmake_parse_arguments(AREA "" "" "USES;PRIVATE" ${ARGN})
    get_filename_component(source_dir ${folder} ABSOLUTE)
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${source_dir})
    string(REPLACE "/" "_" name ${path})

    set(include_dir ${PROJECT_BINARY_DIR}/include/${name})
    get_filename_component(link_dir ${include_dir}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${link_dir})
    file(CREATE_LINK ${source_dir} ${include_dir}/${path} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_dir}/*.cpp)
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/Empty.cpp)
    endif()
    add_library(${name}_objects OBJECT ${sources})
    target_include_directories(${name}_objects PUBLIC ${include_dir})
    target_link_libraries(${name}_objects PUBLIC ${AREA_USES} PRIVATE ${AREA_PRIVATE})
    use_standard_headers(${name}_objects)

    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${name}_objects $<TARGET_OBJECTS:${name}_objects>)
endfunction()
