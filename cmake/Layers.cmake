# The platform stand-ins. Each include root is the repository, so headers are
# included as "platform/<layer>/<Name>.h".
set(root "${CMAKE_CURRENT_SOURCE_DIR}")

function(platform_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${root}/platform/${name}/*.cpp")
    if(sources)
        add_library(platform_${name} STATIC ${sources})
    else()
        add_library(platform_${name} INTERFACE)
    endif()
    get_target_property(kind platform_${name} TYPE)
    if(kind STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(platform_${name} INTERFACE "${root}")
        target_link_libraries(platform_${name} INTERFACE ${ARGN})
    else()
        target_include_directories(platform_${name} PUBLIC "${root}")
        target_link_libraries(platform_${name} PUBLIC ${ARGN})
    endif()
endfunction()

platform_layer(lua PkgConfig::LUA)
platform_layer(engine nlohmann_json::nlohmann_json PkgConfig::MPG123)
platform_layer(http CURL::libcurl platform_gfx platform_engine)
platform_layer(content platform_engine platform_gfx platform_http nlohmann_json::nlohmann_json)
platform_layer(gfx platform_engine PkgConfig::STB)
platform_layer(tween platform_engine)
platform_layer(services platform_engine platform_gfx nlohmann_json::nlohmann_json PkgConfig::ZXING)

add_library(platform INTERFACE)
target_link_libraries(platform INTERFACE
    platform_lua platform_engine platform_http platform_content
    platform_gfx platform_tween platform_services)

# The system itself; its headers are included by their path under src/.
file(GLOB_RECURSE shell_sources CONFIGURE_DEPENDS "${root}/src/*.cpp")
if(shell_sources)
    add_library(shell STATIC ${shell_sources})
    target_include_directories(shell PUBLIC "${root}/src")
    target_link_libraries(shell PUBLIC platform PkgConfig::UUID nlohmann_json::nlohmann_json)
endif()

# The desktop host: its parts in a library the tests share, and the program.
file(GLOB host_sources CONFIGURE_DEPENDS "${root}/app/*.cpp")
list(REMOVE_ITEM host_sources "${root}/app/main.cpp")
if(host_sources AND TARGET shell)
    add_library(native_shell_host STATIC ${host_sources})
    target_include_directories(native_shell_host PUBLIC "${root}")
    target_link_libraries(native_shell_host PUBLIC shell PkgConfig::HTTPLIB Threads::Threads)
    if(EXISTS "${root}/app/main.cpp")
        add_executable(native-shell "${root}/app/main.cpp")
        target_link_libraries(native-shell PRIVATE native_shell_host)
    endif()
endif()
