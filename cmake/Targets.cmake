# korvel_sources(<variable> <folder>): every source and header below the folder, but for a program's main().
function(korvel_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# korvel_precompiled(<target> <header>...): one precompiled header that other targets reuse.
function(korvel_precompiled target)
    file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    target_link_libraries(${target} PUBLIC Qt6::Widgets fmt::fmt)
    target_precompile_headers(${target} PRIVATE <QtWidgets> <algorithm> <array> <chrono> <functional> <map> <memory>
        <optional> <ranges> <set> <span> <unordered_map> <variant> <vector> <fmt/printf.h> ${ARGN})
endfunction()

# korvel_library(<folder> <dependency>...): the static library of one folder of src/.
function(korvel_library name)
    korvel_sources(sources ${PROJECT_SOURCE_DIR}/src/${name})
    if(NOT sources MATCHES "\\.cpp")
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARGN})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    set_target_properties(${name} PROPERTIES AUTOMOC ON OPTIMIZE_DEPENDENCIES ON)
    # CMake 3.25 runs moc again when a known header changes, but not when one is added.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
endfunction()

# korvel_program(<name> <folder>): the program whose main() lies in that folder of src/.
function(korvel_program name folder)
    add_executable(${name} ${PROJECT_SOURCE_DIR}/src/${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE ${folder})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    add_dependencies(programs ${name})
endfunction()
