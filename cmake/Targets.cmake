# Every target compiles with the same flags, which lets all of them share one precompiled header.
add_library(third_party INTERFACE)
target_link_libraries(third_party INTERFACE
    Qt6::Quick Qt6::Network Qt6::WebSockets Qt6::HttpServer Qt6::Sql
    nlohmann_json::nlohmann_json fmt::fmt OpenSSL::Crypto PkgConfig::Audio)
target_include_directories(third_party INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "// Built for the precompiled header only.\n")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE third_party)
target_precompile_headers(precompiled PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)

function(quillmere_common_settings target)
    target_link_libraries(${target} PUBLIC third_party)
    target_precompile_headers(${target} REUSE_FROM precompiled)

    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    # An added header configures the project again, but moc would not notice it by itself.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)

    if(NOT ${target} MATCHES "^lib_")
        # Programs would get -fPIE, which the precompiled header was not built with.
        set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
        target_compile_options(${target} PRIVATE -fPIC)
    endif()
endfunction()

# quillmere_library(<name> [QML <module uri>] [USES <library>...])
# The static library lib_<name>, made of every source below the current folder except main.cpp.
function(quillmere_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "QML" "USES")
    set(target lib_${name})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources} ${CMAKE_BINARY_DIR}/precompiled.cpp)
    quillmere_common_settings(${target})
    list(TRANSFORM arg_USES PREPEND lib_)
    target_link_libraries(${target} PUBLIC ${arg_USES})
    if(arg_QML)
        quillmere_qml_module(${target} ${arg_QML} "${sources}")
    endif()
endfunction()

# Registers the library's QML_ELEMENT classes and the .qml files beside them as one module.
function(quillmere_qml_module target uri sources)
    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    foreach(file IN LISTS qml_files)
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()
    string(REPLACE "." "/" folder ${uri})
    # The linter finds base classes only in the modules named here.
    get_property(earlier GLOBAL PROPERTY QUILLMERE_QML_MODULES)
    set_property(GLOBAL APPEND PROPERTY QUILLMERE_QML_MODULES ${uri})
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_CACHEGEN NO_LINT
        OUTPUT_DIRECTORY ${QT_QML_OUTPUT_DIRECTORY}/${folder} DEPENDENCIES QtQuick ${earlier} QML_FILES ${qml_files})
    target_link_libraries(${target} INTERFACE ${target}plugin)

    # The generated registration file includes each header by its bare name.
    list(TRANSFORM sources REPLACE "/[^/]+$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
        PROPERTIES INCLUDE_DIRECTORIES "${folders}")
endfunction()

# quillmere_program(<name> SOURCES <file>... USES <library>...)
function(quillmere_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_executable(${name} ${arg_SOURCES} ${SANITIZER_OPTIONS})
    quillmere_common_settings(${name})
    list(TRANSFORM arg_USES PREPEND lib_)
    target_link_libraries(${name} PRIVATE ${arg_USES})
    # What ships with the program comes from the pack, which checks it first.
    if(NOT name STREQUAL quillmere-pack)
        add_dependencies(${name} packed_content)
    endif()
endfunction()

function(quillmere_check_includes)
    add_custom_target(check_includes ALL
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-includes ${QUILLMERE_LAYERS}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} COMMENT "Checking the direction of includes")
endfunction()
