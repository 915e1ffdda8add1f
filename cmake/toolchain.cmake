# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)
# Libraries and programs get the same code model, so that they can share precompiled headers.
add_compile_options(-fPIC)

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_INODECACHE=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

if(DORVANO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

# What every target of the project is built with.
add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE -Wall -Wextra -Wconversion -Werror
                       # Designated initialisers leave members at their defaults on purpose.
                       -Wno-missing-field-initializers)
target_include_directories(project_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(project_options INTERFACE Qt6::Widgets Qt6::PrintSupport)

set(COMMON_HEADERS <QAction> <QApplication> <QBoxLayout> <QDateTime> <QKeyEvent> <QLabel> <QLineEdit> <QPainter>
    <QPointer> <QPrinter> <QPushButton> <QTableView> <QTimer> <algorithm> <functional> <map> <memory> <set> <span>)

# Makes the target `name`, which holds nothing but the given headers, precompiled.
function(add_precompiled_headers name)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE project_options)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()
