<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
</context>
<context>
    <name>Vistarel</name>
    <message>
        <source>Vistarel: geen beeldscherm om het venster op te openen: zet DISPLAY of WAYLAND_DISPLAY, of QT_QPA_PLATFORM=offscreen; --pdf en --png exporteren een pagina zonder beeldscherm</source>
        <translation>Vistarel: no display to open the window on: set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen; --pdf and --png export a page without one</translation>
    </message>
</context>
</TS>
