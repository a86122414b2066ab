# Language, warnings, sanitizers and the tools that keep rebuilds short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Woverloaded-virtual -Wno-missing-field-initializers)
# When it optimises, GCC 12 takes every swap of two variants for a read of uninitialised memory.
add_compile_options($<$<AND:$<CXX_COMPILER_ID:GNU>,$<NOT:$<CONFIG:Debug>>>:-Wno-maybe-uninitialized>)
add_compile_definitions(QT_NO_KEYWORDS)

if(KORVEL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(KORVEL_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
    # Clang 19 calls a buffer helper deprecated that the stable sort of GCC 12's standard library still uses.
    add_compile_options(-Wno-deprecated-declarations)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "// Something to compile the shared header with.\n")
set(KORVEL_COMMON_HEADERS
    <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <set> <span> <unordered_map> <variant> <vector>
    <QByteArray> <QColor> <QHash> <QImage> <QPainter> <QPainterPath> <QRectF> <QString> <QStringList> <QTransform> <QUrl>)
add_library(korvel_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(korvel_precompiled PRIVATE Qt6::Gui)
target_precompile_headers(korvel_precompiled PRIVATE ${KORVEL_COMMON_HEADERS})

# Sets `result` to the C++ files in and below the given folders.
function(korvel_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp PARENT_SCOPE)
endfunction()

# Gives a target the shared precompiled header.
function(korvel_precompile target)
    target_link_libraries(${target} PUBLIC Qt6::Gui)
    target_precompile_headers(${target} REUSE_FROM korvel_precompiled)
endfunction()
