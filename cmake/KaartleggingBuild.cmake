# How the suite's targets are compiled: precompiled headers for the targets of many sources, and
# the tests' own sources unoptimised.

# Qt's signals, slots and emit only as Q_SIGNALS, Q_SLOTS and Q_EMIT, in every target: the words stay
# free for the code's own names.
add_compile_definitions(QT_NO_KEYWORDS)

# The headers most sources of a module include, compiled once per target.
set(kaartlegging_core_headers
    <QByteArray> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QMap> <QRegularExpression>
    <QString> <QStringList> <QVector>
    <algorithm> <functional> <memory> <optional> <string> <vector>)
set(kaartlegging_widgets_headers ${kaartlegging_core_headers}
    <QAction> <QApplication> <QCheckBox> <QClipboard> <QFileDialog> <QImage> <QKeyEvent> <QLabel>
    <QLineEdit> <QMenu> <QMessageBox> <QPainter> <QPushButton> <QTimer> <QWidget>)
set(kaartlegging_webengine_headers ${kaartlegging_widgets_headers}
    <QWebEnginePage> <QWebEngineProfile> <QWebEngineView>)

# kaartlegging_precompile(TARGET core|widgets|webengine|qtest|qtest-webengine)
# A precompiled header takes about 10 s of CPU to build and saves about 1 s on each source that
# includes only Qt Core, 3 to 6 s on a widgets or WebEngine source: it pays for itself from about a
# dozen core sources or a few window sources, and a smaller target is better off without one.
function(kaartlegging_precompile target kind)
    if(kind STREQUAL "qtest")
        set(headers ${kaartlegging_widgets_headers} <QSignalSpy> <QTest>)
    elseif(kind STREQUAL "qtest-webengine")
        set(headers ${kaartlegging_webengine_headers} <QSignalSpy> <QTest>)
    else()
        set(headers ${kaartlegging_${kind}_headers})
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# A test executable: its sources are compiled without optimisation in every build, since the code
# under test comes optimised from its own libraries; a test's own code gains nothing from it and
# takes twice as long to compile. KIND names its precompiled headers, as above, or "none".
function(kaartlegging_test_target target kind)
    target_compile_options(${target} PRIVATE -O0)
    if(NOT kind STREQUAL "none")
        kaartlegging_precompile(${target} ${kind})
    endif()
endfunction()
