<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>QWebEnginePage</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Paste and match style</source>
        <translation>Plakken en stijl aanpassen</translation>
    </message>
    <message>
        <source>Open link in new window</source>
        <translation>Link openen in nieuw venster</translation>
    </message>
    <message>
        <source>Open link in new tab</source>
        <translation>Link openen in nieuw tabblad</translation>
    </message>
    <message>
        <source>Open link in this window</source>
        <translation>Link openen in dit venster</translation>
    </message>
    <message>
        <source>Copy link address</source>
        <translation>Linkadres kopiëren</translation>
    </message>
    <message>
        <source>Save link</source>
        <translation>Link opslaan</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Afbeelding kopiëren</translation>
    </message>
    <message>
        <source>Copy image address</source>
        <translation>Afbeeldingsadres kopiëren</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Afbeelding opslaan</translation>
    </message>
    <message>
        <source>Copy media address</source>
        <translation>Media-adres kopiëren</translation>
    </message>
    <message>
        <source>Show controls</source>
        <translation>Bedieningselementen tonen</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>Save media</source>
        <translation>Media opslaan</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation>Inspecteren</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Volledig scherm sluiten</translation>
    </message>
    <message>
        <source>Save page</source>
        <translation>Pagina opslaan</translation>
    </message>
    <message>
        <source>View page source</source>
        <translation>Paginabron weergeven</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Selectie opheffen</translation>
    </message>
</context>
<context>
    <name>RenderViewContextMenuQt</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Paste and match style</source>
        <translation>Plakken en stijl aanpassen</translation>
    </message>
    <message>
        <source>Open link in new window</source>
        <translation>Link openen in nieuw venster</translation>
    </message>
    <message>
        <source>Open link in new tab</source>
        <translation>Link openen in nieuw tabblad</translation>
    </message>
    <message>
        <source>Open link in this window</source>
        <translation>Link openen in dit venster</translation>
    </message>
    <message>
        <source>Copy link address</source>
        <translation>Linkadres kopiëren</translation>
    </message>
    <message>
        <source>Save link</source>
        <translation>Link opslaan</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Afbeelding kopiëren</translation>
    </message>
    <message>
        <source>Copy image address</source>
        <translation>Afbeeldingsadres kopiëren</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Afbeelding opslaan</translation>
    </message>
    <message>
        <source>Copy media address</source>
        <translation>Media-adres kopiëren</translation>
    </message>
    <message>
        <source>Show controls</source>
        <translation>Bedieningselementen tonen</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>Save media</source>
        <translation>Media opslaan</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation>Inspecteren</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Volledig scherm sluiten</translation>
    </message>
    <message>
        <source>Save page</source>
        <translation>Pagina opslaan</translation>
    </message>
    <message>
        <source>View page source</source>
        <translation>Paginabron weergeven</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Selectie opheffen</translation>
    </message>
</context>
</TS>
