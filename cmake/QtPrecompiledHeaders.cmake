# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# Precompiled Qt headers. Most of the time a Qt source file takes to compile
# goes into the Qt headers it includes, so the targets that use Qt share
# precompiled ones: a group's headers are parsed once, by the group's owner,
# and each target of the group reuses them (REUSE_FROM).
#
# A compiler takes a precompiled header only when every macro it was made
# with is defined alike where it is used, and with the same code options
# (-fPIC, the sanitizers). So an owner is a target of its own that links
# just what the whole group links: tinctor_options and the Qt modules. What
# a target adds of its own (a definition, another module) is fine as long as
# the precompiled Qt headers do not look at it; where one does, the build
# says so (-Winvalid-pch, an error under -Werror) rather than quietly
# compiling without.

# tinctor_qt_pch_owner(NAME LIBS <libs>... HEADERS <headers>...)
# The owner NAME of a group: an object library of one empty source that
# precompiles HEADERS against tinctor_options and LIBS.
function(tinctor_qt_pch_owner name)
    cmake_parse_arguments(ARG "" "" "LIBS;HEADERS" ${ARGN})
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source}
        CONTENT "// The owner of precompiled Qt headers (cmake/QtPrecompiledHeaders.cmake).\n")
    add_library(${name} OBJECT ${source})
    target_link_libraries(${name} PRIVATE tinctor_options ${ARG_LIBS})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()

# The Qt Widgets headers of the windows, their controls and the program.
tinctor_qt_pch_owner(tinctor_qt_widgets_pch
    LIBS Qt6::Widgets
    HEADERS <QAction> <QApplication> <QColor> <QDialog> <QEvent> <QGroupBox> <QHBoxLayout> <QIcon>
        <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QMainWindow> <QMenu> <QMenuBar> <QMouseEvent>
        <QObject> <QPainter> <QPixmap> <QPointer> <QPushButton> <QScreen> <QSlider> <QString>
        <QTimer> <QVBoxLayout> <QWidget>)

# tinctor_reuse_qt_pch(TARGET OWNER)
# TARGET reuses OWNER's precompiled Qt headers in its own sources only. Its
# classes with Q_OBJECT sit in its .cpp files, which include their moc
# output, so AUTOMOC's mocs_compilation.cpp is empty; loading the
# precompiled headers (some 200 MB) for it would cost a second or two of
# processor time per target. The libraries whose headers declare Q_OBJECT
# classes keep the headers there too, with a plain REUSE_FROM.
function(tinctor_reuse_qt_pch target owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
        TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
