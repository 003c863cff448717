<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
<context>
    <name>CardImport</name>
    <message>
        <source>%1: geen plaatje (%2)</source>
        <translation>%1: not a picture (%2)</translation>
    </message>
    <message>
        <source>Het spel heeft geen set %1.</source>
        <translation>The deck has no set %1.</translation>
    </message>
    <message>
        <source>De kaarthoogte moet van %1 tot %2 pixels zijn.</source>
        <translation>The card height must be %1 to %2 pixels.</translation>
    </message>
    <message>
        <source>In het demospel dat bij het programma hoort wordt niets geschreven; kies eerst een eigen kaartenmap.</source>
        <translation>Nothing is written into the demo deck that came with the program; choose a card folder of your own first.</translation>
    </message>
    <message>
        <source>%1: de map kan niet gemaakt worden.</source>
        <translation>%1: the folder cannot be made.</translation>
    </message>
    <message>
        <source>%1: de bestaande set kan niet opzij gezet worden.</source>
        <translation>%1: the existing set cannot be set aside.</translation>
    </message>
    <message>
        <source>%1: de nieuwe set kan niet op zijn plaats gezet worden.</source>
        <translation>%1: the new set cannot be put in its place.</translation>
    </message>
</context>
<context>
    <name>CardMeaningBook</name>
    <message>
        <source>regel %1 is geen &quot;nummer = betekenis&quot;</source>
        <translation>line %1 is no &quot;number = meaning&quot;</translation>
    </message>
    <message>
        <source>regel %1: kaart %2 bestaat niet (1-%3)</source>
        <translation>line %1: card %2 does not exist (1-%3)</translation>
    </message>
</context>
<context>
    <name>CardMeaningFiles</name>
    <message>
        <source>Betekenissen: </source>
        <translation>Meanings: </translation>
    </message>
    <message>
        <source>De map %1 kan niet gemaakt worden.</source>
        <translation>The folder %1 cannot be made.</translation>
    </message>
</context>
<context>
    <name>CardTitle</name>
    <message>
        <source>Kaartachterkant</source>
        <translation>Card back</translation>
    </message>
    <message>
        <source> (omgekeerd)</source>
        <translation> (reversed)</translation>
    </message>
</context>
<context>
    <name>Companions</name>
    <message>
        <source>Kan het programma niet starten:
</source>
        <translation>Cannot start the program:
</translation>
    </message>
    <message>
        <source>Het programma is niet gevonden.</source>
        <translation>The program was not found.</translation>
    </message>
    <message>
        <source>Dit bestand is geen programma.</source>
        <translation>This file is not a program.</translation>
    </message>
    <message>
        <source>Het programma start niet.</source>
        <translation>The program does not start.</translation>
    </message>
    <message>
        <source>Er is geen teksteditor gevonden.</source>
        <translation>No text editor was found.</translation>
    </message>
    <message>
        <source>Kladblok</source>
        <translation>Notepad</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Er is geen thuismap: HOME is niet gezet.</source>
        <translation>There is no home folder: HOME is not set.</translation>
    </message>
    <message>
        <source>De thuismap &quot;%1&quot; bestaat niet.</source>
        <translation>The home folder &quot;%1&quot; does not exist.</translation>
    </message>
</context>
<context>
    <name>HandedCode</name>
    <message>
        <source>De tekst is groter dan %1 MB.</source>
        <translation>The text is larger than %1 MB.</translation>
    </message>
    <message>
        <source>De tekst is leeg.</source>
        <translation>The text is empty.</translation>
    </message>
    <message>
        <source>De tekst bevat tekens die niet in een tekst horen (zoals een nul-teken).</source>
        <translation>The text holds characters that do not belong in a text (such as a null character).</translation>
    </message>
    <message>
        <source>De map van de pagina is geen volledige mapnaam: &quot;%1&quot;.</source>
        <translation>The page&apos;s folder is not a full folder name: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>De map van de pagina bestaat niet: %1</source>
        <translation>The page&apos;s folder does not exist: %1</translation>
    </message>
    <message>
        <source>Vistarel kan de toegestuurde legging niet tonen; het beeld blijft zoals het was.

</source>
        <translation>Vistarel cannot show the spread it was sent; the display stays as it was.

</translation>
    </message>
</context>
<context>
    <name>KeptGrid</name>
    <message>
        <source>De map kan niet gemaakt worden.</source>
        <translation>The folder cannot be made.</translation>
    </message>
    <message>
        <source>In de map kan niet geschreven worden: %1</source>
        <translation>The folder cannot be written to: %1</translation>
    </message>
</context>
<context>
    <name>KeptPage</name>
    <message>
        <source>Er is geen map voor gegevens.</source>
        <translation>There is no folder for data.</translation>
    </message>
    <message>
        <source>De map %1 kan niet gemaakt worden.</source>
        <translation>The folder %1 cannot be made.</translation>
    </message>
    <message>
        <source>Er is geen vorige pagina bewaard.</source>
        <translation>No previous page was kept.</translation>
    </message>
    <message>
        <source>Het bestand is beschadigd.</source>
        <translation>The file is damaged.</translation>
    </message>
</context>
<context>
    <name>MessageBar</name>
    <message>
        <source>%1 van %2 plaatjes niet gevonden: %3</source>
        <translation>%1 of %2 pictures not found: %3</translation>
    </message>
    <message>
        <source>%1 plaatjes niet gekopieerd: %2</source>
        <translation>%1 pictures not copied: %2</translation>
    </message>
    <message>
        <source>%1 plaatjes alleen voor de eigenaar leesbaar gekopieerd, zoals het origineel: %2</source>
        <translation>%1 pictures copied readable by their owner only, like the original: %2</translation>
    </message>
    <message>
        <source>De plaatjes komen uit het demodeck dat bij het programma hoort, niet uit je eigen kaarten.</source>
        <translation>The pictures come from the demo deck that came with the program, not from your own cards.</translation>
    </message>
    <message>
        <source>Plaatjes die de kaartenmap mist, komen uit het demodeck: %1.</source>
        <translation>Pictures that the card folder lacks come from the demo deck: %1.</translation>
    </message>
    <message>
        <source>Kaartenmap kiezen…</source>
        <translation>Choose card folder…</translation>
    </message>
    <message>
        <source>Bekijk in browser</source>
        <translation>View in browser</translation>
    </message>
    <message>
        <source>Klaargezet in %1: %2 en %3 plaatjes.</source>
        <translation>Prepared in %1: %2 and %3 pictures.</translation>
    </message>
    <message>
        <source>PDF bewaard in %1: %2.</source>
        <translation>PDF saved in %1: %2.</translation>
    </message>
    <message>
        <source>Plaatje bewaard in %1: %2.</source>
        <translation>Picture saved in %1: %2.</translation>
    </message>
    <message>
        <source>Openen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Er is een vorige pagina bewaard.</source>
        <translation>A previous page was kept.</translation>
    </message>
    <message>
        <source>Vorige pagina terughalen</source>
        <translation>Bring back previous page</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
</context>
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
    <name>ReadTexts</name>
    <message>
        <source>Het bestand bestaat niet.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>Dit is geen bestand.</source>
        <translation>This is not a file.</translation>
    </message>
    <message>
        <source>Het bestand is groter dan %1 MB.</source>
        <translation>The file is larger than %1 MB.</translation>
    </message>
</context>
<context>
    <name>SaveTexts</name>
    <message>
        <source>Dit is geen gewoon bestand.</source>
        <translation>This is not a regular file.</translation>
    </message>
    <message>
        <source>Het bestand is alleen-lezen.</source>
        <translation>The file is read-only.</translation>
    </message>
    <message>
        <source>Het bestand is niet volledig geschreven.</source>
        <translation>The file was not written completely.</translation>
    </message>
</context>
<context>
    <name>ShowInViewer</name>
    <message>
        <source>Kan Vistarel niet starten:
</source>
        <translation>Cannot start Vistarel:
</translation>
    </message>
    <message>
        <source>Het programma is niet gevonden.</source>
        <translation>The program was not found.</translation>
    </message>
    <message>
        <source>Dit bestand is geen programma.</source>
        <translation>This file is not a program.</translation>
    </message>
    <message>
        <source>Kan geen tijdelijke map maken: </source>
        <translation>Cannot make a temporary folder: </translation>
    </message>
    <message>
        <source>Kan de legging niet doorgeven: </source>
        <translation>Cannot pass the spread on: </translation>
    </message>
    <message>
        <source>Het programma start niet.</source>
        <translation>The program does not start.</translation>
    </message>
</context>
<context>
    <name>TArrivals</name>
    <message>
        <source>Kan het bestand niet lezen:
</source>
        <translation>Cannot read the file:
</translation>
    </message>
    <message>
        <source> (%1 berichten geweigerd)</source>
        <translation> (%1 messages refused)</translation>
    </message>
</context>
<context>
    <name>TCardImportDialog</name>
    <message>
        <source>Eigen kaarten toevoegen</source>
        <translation>Add your own cards</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>Map met plaatjes:</source>
        <translation>Folder of pictures:</translation>
    </message>
    <message>
        <source>Spel:</source>
        <translation>Deck:</translation>
    </message>
    <message>
        <source>Set:</source>
        <translation>Set:</translation>
    </message>
    <message>
        <source>Kaarthoogte:</source>
        <translation>Card height:</translation>
    </message>
    <message>
        <source>Naar:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>Klik op een kaart om er zelf een plaatje voor te kiezen.</source>
        <translation>Click a card to choose a picture for it yourself.</translation>
    </message>
    <message>
        <source>Dit bestand is geen plaatje dat gelezen kan worden:
</source>
        <translation>This file is not a picture that can be read:
</translation>
    </message>
    <message>
        <source>Achterkant</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>
(ontbreekt)</source>
        <translation>
(missing)</translation>
    </message>
    <message>
        <source>Geen achterkant: die van het demospel komt ervoor in de plaats.</source>
        <translation>No back: the demo deck&apos;s back takes its place.</translation>
    </message>
    <message>
        <source>Geen plaatje gevonden; klik om er een te kiezen.</source>
        <translation>No picture found; click to choose one.</translation>
    </message>
    <message>
        <source>Niet herkend: </source>
        <translation>Not recognised: </translation>
    </message>
    <message>
        <source>Meer dan één plaatje voor %1: %2</source>
        <translation>More than one picture for %1: %2</translation>
    </message>
    <message>
        <source>%1 van %2 kaarten ontbreken.</source>
        <translation>%1 of %2 cards are missing.</translation>
    </message>
    <message>
        <source>Geen enkel plaatje in deze map hoort bij een kaart van dit spel.</source>
        <translation>Not one picture in this folder belongs to a card of this deck.</translation>
    </message>
    <message>
        <source>De set %1 bestaat al in de kaartenmap. Vervangen door deze plaatjes?</source>
        <translation>The set %1 exists in the card folder already. Replace it with these pictures?</translation>
    </message>
    <message>
        <source>De kaarten zijn niet toegevoegd:
</source>
        <translation>The cards were not added:
</translation>
    </message>
    <message>
        <source>Er was geen achterkant bij de plaatjes; die van het demospel staat in de set.</source>
        <translation>There was no back among the pictures; the demo deck&apos;s back is in the set.</translation>
    </message>
    <message>
        <source>Toevoegen</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>TDeck</name>
    <message>
        <source>Lenormand</source>
        <translation>Lenormand</translation>
    </message>
    <message>
        <source>Speelkaarten</source>
        <translation>Playing cards</translation>
    </message>
    <message>
        <source>Tarot</source>
        <translation>Tarot</translation>
    </message>
</context>
<context>
    <name>TDialogUser</name>
    <message>
        <source>Open Html bestand</source>
        <translation>Open Html file</translation>
    </message>
    <message>
        <source>Bewaar als Html Tekst</source>
        <translation>Save as Html text</translation>
    </message>
    <message>
        <source>Bewaar Plaatje</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Opslaan als PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Hele pagina als plaatje</source>
        <translation>Whole page as a picture</translation>
    </message>
    <message>
        <source>Kaartenmap kiezen</source>
        <translation>Choose card folder</translation>
    </message>
    <message>
        <source>Eigen kaarten toevoegen</source>
        <translation>Add your own cards</translation>
    </message>
    <message>
        <source>Plaatjes (*.jpg *.jpeg *.png *.webp *.gif *.bmp *.JPG *.JPEG *.PNG *.WEBP *.GIF *.BMP)</source>
        <translation>Pictures (*.jpg *.jpeg *.png *.webp *.gif *.bmp *.JPG *.JPEG *.PNG *.WEBP *.GIF *.BMP)</translation>
    </message>
    <message>
        <source>Klaarzetten voor website</source>
        <translation>Prepare for website</translation>
    </message>
    <message>
        <source>Nieuwe map:</source>
        <translation>New folder:</translation>
    </message>
    <message>
        <source>Klaarzetten</source>
        <translation>Prepare</translation>
    </message>
    <message>
        <source>https://…/legging/ (mag leeg blijven)</source>
        <translation>https://…/spread/ (may stay empty)</translation>
    </message>
    <message>
        <source>Betekenissen onder de legging</source>
        <translation>Meanings below the spread</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Naam van de pagina:</source>
        <translation>Name of the page:</translation>
    </message>
    <message>
        <source>Adres van de site:</source>
        <translation>Address of the site:</translation>
    </message>
    <message>
        <source>Html Tekst (*.html)|*.html|Html Tekst (*.htm)|*.htm| Tekst (*.txt)|*.txt</source>
        <translation>Html Text (*.html)|*.html|Html Text (*.htm)|*.htm| Text (*.txt)|*.txt</translation>
    </message>
</context>
<context>
    <name>TDiskFiles</name>
    <message>
        <source>Het bestand %1 bestaat al.</source>
        <translation>The file %1 exists already.</translation>
    </message>
</context>
<context>
    <name>TDisplayView</name>
    <message>
        <source>&lt;p&gt;Het beeld kan dit document niet tonen: er is geen ruimte voor in %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The display cannot show this document: there is no room for it in %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Het beeld kan dit document niet tonen.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The display cannot show this document.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Het beeld kan dit document niet tonen: het is te groot of te zwaar voor de weergave.

De tekst is er wel: bewaren, kopiëren en toevoegen gaan gewoon door.</source>
        <translation>The display cannot show this document: it is too large or too heavy for it.

The text is there: saving, copying and appending go on as usual.</translation>
    </message>
    <message>
        <source>Vernieuwen</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Eigen kaarten toevoegen…</source>
        <translation>Add your own cards…</translation>
    </message>
    <message>
        <source>Klaarzetten voor website…</source>
        <translation>Prepare for website…</translation>
    </message>
    <message>
        <source>Betekenissen bewerken…</source>
        <translation>Edit meanings…</translation>
    </message>
    <message>
        <source>Deze pagina toont geen kaarten: open eerst een legging, dan weet Vistarel van welke kaarten je de betekenissen wilt bewerken.</source>
        <translation>This page shows no cards: open a spread first, then Vistarel knows which cards&apos; meanings you want to edit.</translation>
    </message>
    <message>
        <source>Kan %1 niet schrijven in de kaartenmap %2:
%3</source>
        <translation>Cannot write %1 into the card folder %2:
%3</translation>
    </message>
    <message>
        <source>Kan de map voor de website niet klaarzetten:
</source>
        <translation>Cannot prepare the folder for the website:
</translation>
    </message>
    <message>
        <source>De weergave kon de pagina niet tekenen.</source>
        <translation>The display could not draw the page.</translation>
    </message>
    <message>
        <source>Kan de afbeelding niet bewaren:
</source>
        <translation>Cannot save the picture:
</translation>
    </message>
    <message>
        <source>Crème</source>
        <translation>Cream</translation>
    </message>
    <message>
        <source>MosGroen</source>
        <translation>MossGreen</translation>
    </message>
    <message>
        <source>Grijs</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Mint</translation>
    </message>
    <message>
        <source>Blauw</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Roze</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>WIT</source>
        <translation>WHITE</translation>
    </message>
    <message>
        <source>ZWART</source>
        <translation>BLACK</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Plak Html</source>
        <translation>Paste Html</translation>
    </message>
    <message>
        <source>Plak een Html of Htm tekst van Klembord.</source>
        <translation>Paste an Html or Htm text from the clipboard.</translation>
    </message>
    <message>
        <source>Open Html</source>
        <translation>Open Html</translation>
    </message>
    <message>
        <source>Open een Html of Htm bestand</source>
        <translation>Open an Html or Htm file</translation>
    </message>
    <message>
        <source>Save Html</source>
        <translation>Save Html</translation>
    </message>
    <message>
        <source>Bewaar de Html tekst op de computer</source>
        <translation>Save the Html text on the computer</translation>
    </message>
    <message>
        <source>Save Bmp</source>
        <translation>Save Bmp</translation>
    </message>
    <message>
        <source>Bewaar Afbeelding op de computer</source>
        <translation>Save the picture on the computer</translation>
    </message>
    <message>
        <source>Bmp&gt;Clip</source>
        <translation>Bmp&gt;Clip</translation>
    </message>
    <message>
        <source>Kopieer Afbeelding naar Klembord</source>
        <translation>Copy the picture to the clipboard</translation>
    </message>
    <message>
        <source>TxT&gt;Clip</source>
        <translation>TxT&gt;Clip</translation>
    </message>
    <message>
        <source>Kopieer Verandering naar Klembord</source>
        <translation>Copy the changed text to the clipboard</translation>
    </message>
    <message>
        <source>Reset+Clip</source>
        <translation>Reset+Clip</translation>
    </message>
    <message>
        <source>Reset alle Verandering</source>
        <translation>Undo every change</translation>
    </message>
    <message>
        <source>VoegToe: HTM-File</source>
        <translation>Add: HTM file</translation>
    </message>
    <message>
        <source>Plak Htm tekst uit bestand</source>
        <translation>Add Htm text from a file</translation>
    </message>
    <message>
        <source>VoegToe: HTM-Clip</source>
        <translation>Add: HTM clip</translation>
    </message>
    <message>
        <source>Plak Htm of tekst van Klembord. </source>
        <translation>Add Htm or text from the clipboard. </translation>
    </message>
    <message>
        <source>VoegToe: Text</source>
        <translation>Add: Text</translation>
    </message>
    <message>
        <source>Extra Regels Tekst / Linebreak = &lt;br/&gt;</source>
        <translation>Extra lines of text / line break = &lt;br/&gt;</translation>
    </message>
    <message>
        <source>Wis Scherm</source>
        <translation>Clear the screen</translation>
    </message>
    <message>
        <source>Transparant:</source>
        <translation>Transparent:</translation>
    </message>
    <message>
        <source>Tabel </source>
        <translation>Table </translation>
    </message>
    <message>
        <source>Toon/Verberg Tabelranden</source>
        <translation>Show/hide table borders</translation>
    </message>
    <message>
        <source>0-Kaart</source>
        <translation>0-Card</translation>
    </message>
    <message>
        <source>Toon/Verberg Kaartachterkant</source>
        <translation>Show/hide the card back</translation>
    </message>
    <message>
        <source>Back&gt;Space</source>
        <translation>Back&gt;Space</translation>
    </message>
    <message>
        <source>Maak Spaties van 0-Kaart</source>
        <translation>Turn 0-cards into spaces</translation>
    </message>
    <message>
        <source>Kladblok.exe</source>
        <translation>Notepad.exe</translation>
    </message>
    <message>
        <source>Open het Kladblok</source>
        <translation>Open the text editor</translation>
    </message>
    <message>
        <source>LenCartaM</source>
        <translation>LenCartaM</translation>
    </message>
    <message>
        <source>Lenor.Klein</source>
        <translation>Lenor.Small</translation>
    </message>
    <message>
        <source>Lenorm. 3</source>
        <translation>Lenorm. 3</translation>
    </message>
    <message>
        <source>Lenorm. 4</source>
        <translation>Lenorm. 4</translation>
    </message>
    <message>
        <source>SpeelKrt 1</source>
        <translation>Cards 1</translation>
    </message>
    <message>
        <source>SpeelKrt 2</source>
        <translation>Cards 2</translation>
    </message>
    <message>
        <source>RWS Tarot</source>
        <translation>RWS Tarot</translation>
    </message>
    <message>
        <source>Tarot Klein</source>
        <translation>Tarot Small</translation>
    </message>
    <message>
        <source>Tarot 3</source>
        <translation>Tarot 3</translation>
    </message>
    <message>
        <source>Tarot 4</source>
        <translation>Tarot 4</translation>
    </message>
</context>
<context>
    <name>TFormHelp</name>
    <message>
        <source>Deze opdrachten staan ook in het menu onder de rechtermuisknop in het raster.</source>
        <translation>These commands are also on the menu under the right mouse button in the grid.</translation>
    </message>
    <message>
        <source>Dat menu heeft ook Legpatroon: de kaartachterkanten van een gangbare legging (3 of 5</source>
        <translation>That menu also has Spread pattern: the card backs of a common spread (3 or 5</translation>
    </message>
    <message>
        <source>kaarten op een rij, een vierkant, het Keltisch kruis, het Grand Tableau, ...) met de soort</source>
        <translation>cards in a row, a square, the Celtic cross, the Grand Tableau, ...) with the kind</translation>
    </message>
    <message>
        <source>code die haar tekent; daarna Kaarten trekken of zelf de kaarten intypen.</source>
        <translation>of code that draws it; then Draw cards, or type the cards in yourself.</translation>
    </message>
    <message>
        <source>Een leggingbestand schrijft een omgekeerde kaart als 13r; de code draait haar plaatje om</source>
        <translation>A spread file writes a reversed card as 13r; the code turns its picture upside down</translation>
    </message>
    <message>
        <source>en zet (omgekeerd) achter haar naam.</source>
        <translation>and puts (reversed) after its name.</translation>
    </message>
    <message>
        <source>Kaartplaatjes: de code noemt ze als map/set/nummer (len/leno1/01.jpg). Vistarel zoekt ze naast</source>
        <translation>Card pictures: the code names them as folder/set/number (len/leno1/01.jpg). Vistarel looks for them next to</translation>
    </message>
    <message>
        <source>in Vistarel kiest met &quot;Kaartenmap kiezen…&quot;.</source>
        <translation>choose in Vistarel with &quot;Choose card folder…&quot;.</translation>
    </message>
    <message>
        <source>&quot;Eigen kaarten toevoegen…&quot; in het menu onder de rechtermuisknop in het beeld van Vistarel</source>
        <translation>&quot;Add your own cards…&quot; on the menu under the right mouse button in Vistarel&apos;s display</translation>
    </message>
    <message>
        <source>vult de kaartenmap uit een map met uw eigen plaatjes, hoe die ook heten (01.jpg, 01 Ruiter.jpg,</source>
        <translation>fills the card folder from a folder of your own pictures, whatever their names (01.jpg, 01 Rider.jpg,</translation>
    </message>
    <message>
        <source>The Fool.png), en zet elk plaatje als het nummer van zijn kaart in de juiste set.</source>
        <translation>The Fool.png), and puts each picture in the right set as the number of its card.</translation>
    </message>
    <message>
        <source>Toetsen, naast de knoppen:</source>
        <translation>Keys, besides the buttons:</translation>
    </message>
    <message>
        <source>het raster uit naar de andere knoppen, en weer terug</source>
        <translation>out of the grid to the other buttons, and back again</translation>
    </message>
    <message>
        <source>Help Info</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Sluit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>  Er worden 8 Htmlcodes gegenereerd voor in een webpagina:</source>
        <translation>  8 Html codes are made for a web page:</translation>
    </message>
    <message>
        <source>  1) Max 12x12 Kaarten gescheiden door een spatie + Kaartnamen apart.</source>
        <translation>  1) At most 12x12 cards separated by a space + the card names apart.</translation>
    </message>
    <message>
        <source>  2) De Piramide maak je zonder 0-Waarden. Lege vakjes doen niet mee.</source>
        <translation>  2) Make the Pyramid without 0 values. Empty cells do not count.</translation>
    </message>
    <message>
        <source>  3) Grote Legging voor 4x8+4 of meer kaarten zonder tabel.</source>
        <translation>  3) Large spread of 4x8+4 or more cards without a table.</translation>
    </message>
    <message>
        <source>     Je kunt alle vakjes gebruiken. Vul een 0-waarde in als je een</source>
        <translation>     You can use every cell. Type a 0 value where you want an</translation>
    </message>
    <message>
        <source>     lege ruimte kaarten wilt bijv: 0 0 11 22 33 4 in de laatste rij.</source>
        <translation>     empty card space, e.g.: 0 0 11 22 33 4 in the last row.</translation>
    </message>
    <message>
        <source>     Lege cellen voor, achter of tussen de getallen worden genegeerd!</source>
        <translation>     Empty cells before, after or between the numbers are ignored!</translation>
    </message>
    <message>
        <source>  4) Grote Legging voor 4x9 kaarten in tabelvorm met nummers.</source>
        <translation>  4) Large spread of 4x9 cards as a table with numbers.</translation>
    </message>
    <message>
        <source>     Deze optie toont de nummers 1 t/m 36 onder de vakjes.</source>
        <translation>     This option shows the numbers 1 to 36 under the cells.</translation>
    </message>
    <message>
        <source>  5) Huizenkaart tabel voor 4 rijen van 9 kaarten vlgs de 36 Huizen-legging.</source>
        <translation>  5) House chart table of 4 rows of 9 cards after the 36 Houses spread.</translation>
    </message>
    <message>
        <source>     Deze Tabel toont 36 trefwoorden en hun nummers bij de kaartposities.</source>
        <translation>     This table shows 36 keywords and their numbers at the card places.</translation>
    </message>
    <message>
        <source>  6) Horoscoop Cirkel van 12+1 kaarten in overlappende tabel.</source>
        <translation>  6) Horoscope Circle of 12+1 cards in an overlapping table.</translation>
    </message>
    <message>
        <source>     Vul de nummers in volgens het voorgestelde patroon!</source>
        <translation>     Type the numbers in on the suggested pattern!</translation>
    </message>
    <message>
        <source>     Huis 1 is regel 4, ga naar beneden en rechtsom weer omhoog</source>
        <translation>     House 1 is line 4, go down and clockwise up again</translation>
    </message>
    <message>
        <source>  7) Astro-Horoscoop van 36 kaarten + Trefwoorden met voorbeeldpatroon.</source>
        <translation>  7) Astro Horoscope of 36 cards + keywords with an example pattern.</translation>
    </message>
    <message>
        <source>     Gebruik hiervoor 7 Rijen + 7 Kolommen volgens het patroon of</source>
        <translation>     Use 7 rows + 7 columns for it on the pattern, or</translation>
    </message>
    <message>
        <source>     Maak 4 blokken gescheiden met een kruis door 0-Waardes.</source>
        <translation>     Make 4 blocks separated by a cross of 0 values.</translation>
    </message>
    <message>
        <source>     Leg de kaarten per 3 of in cirkels, begin in Huis 1.</source>
        <translation>     Lay the cards by 3 or in circles, start in House 1.</translation>
    </message>
    <message>
        <source>  8) Jaarlegging van 36 kaarten + Maandnamen. Zie vorige legging 7:</source>
        <translation>  8) Year spread of 36 cards + month names. See spread 7 above:</translation>
    </message>
    <message>
        <source>     Linksboven = Januari met 3 kaartjes, vul verder in naar beneden</source>
        <translation>     Top left = January with 3 cards, go on filling in downwards,</translation>
    </message>
    <message>
        <source>     dan opzij en weer naar boven. Of gebruik het voorbeeldpatroon.</source>
        <translation>     then sideways and up again. Or use the example pattern.</translation>
    </message>
    <message>
        <source>  (N.B. Let op dat je het juiste aantal kaarten invult bij de tabellen.)</source>
        <translation>  (N.B. Mind that you type the right number of cards for the tables.)</translation>
    </message>
    <message>
        <source>  Magic Card: Als extraatje worden alle ingevoerde kaarten uitgeteld.</source>
        <translation>  Magic Card: as an extra, all cards typed in are counted out.</translation>
    </message>
    <message>
        <source>  Eventueel kun je vooraf een aantal 0-waarden invullen: Rij/Kolom.</source>
        <translation>  You can fill in a number of 0 values beforehand: Row/Column.</translation>
    </message>
    <message>
        <source>  Er worden 6 Htmlcodes gegenereerd voor in een webpagina:</source>
        <translation>  6 Html codes are made for a web page:</translation>
    </message>
    <message>
        <source>  3) Huizenkaart tabel voor 4 rijen van 8 kaarten voor een 32-kaartspel.</source>
        <translation>  3) House chart table of 4 rows of 8 cards for a deck of 32 cards.</translation>
    </message>
    <message>
        <source>     Deze Tabel toont 32 trefwoorden en hun nummers bij de kaartposities.</source>
        <translation>     This table shows 32 keywords and their numbers at the card places.</translation>
    </message>
    <message>
        <source>  4) Huizenkaart tabel (1833) voor 4 rijen van 9 kaarten voor 36 kaarten.</source>
        <translation>  4) House chart table (1833) of 4 rows of 9 cards for 36 cards.</translation>
    </message>
    <message>
        <source>  5) Horoscoop Cirkel van 12+1 kaarten in overlappende tabel.</source>
        <translation>  5) Horoscope Circle of 12+1 cards in an overlapping table.</translation>
    </message>
    <message>
        <source>  6) Horoscoop van 36 kaarten + Trefwoord. Gebruik 7 rijen + 7 kolommen,</source>
        <translation>  6) Horoscope of 36 cards + keyword. Use 7 rows + 7 columns,</translation>
    </message>
    <message>
        <source>     Leg de kaarten in cirkels van binnen naar buiten, begin in Huis 1.</source>
        <translation>     Lay the cards in circles from the inside out, start in House 1.</translation>
    </message>
    <message>
        <source>     Maak gebruik van het voorgestelde patroon om de nummers in te vullen.</source>
        <translation>     Use the suggested pattern to type the numbers in.</translation>
    </message>
    <message>
        <source>  (N.B. Let zelf op dat je het juiste aantal kaarten invult bij de tabellen.)</source>
        <translation>  (N.B. Mind yourself that you type the right number of cards for the tables.)</translation>
    </message>
    <message>
        <source>  Wil je een lege ruimte tussen de kaarten? Vul dan een 0-waarde in!</source>
        <translation>  Do you want an empty space between the cards? Then type a 0 value!</translation>
    </message>
    <message>
        <source>  Lege cellen voor, achter of tussen de getallen worden genegeerd!</source>
        <translation>  Empty cells before, after or between the numbers are ignored!</translation>
    </message>
    <message>
        <source>  Vooraf kunnen alvast rijen/kolommen met 0-waarden worden gevuld.</source>
        <translation>  Rows/columns can be filled with 0 values beforehand.</translation>
    </message>
    <message>
        <source>  1) Voor Kaarten gescheiden door een spatie + Kaartnamen apart.</source>
        <translation>  1) For cards separated by a space + the card names apart.</translation>
    </message>
    <message>
        <source>  3) Kaarten in een transparante tabel.</source>
        <translation>  3) Cards in a transparent table.</translation>
    </message>
    <message>
        <source>  4) 12 Huizen: vul op Rij 1 + 2 de numrs. van 2x6 kaarten in.</source>
        <translation>  4) 12 Houses: type the numbers of 2x6 cards into rows 1 + 2.</translation>
    </message>
    <message>
        <source>  6) Horoscoop van 36 kaarten + titels. Gebruik 7 rijen + 7 kolommen,</source>
        <translation>  6) Horoscope of 36 cards + titles. Use 7 rows + 7 columns,</translation>
    </message>
    <message>
        <source>     Maak 4 blokken gescheiden met een kruis van 0-Waardes.</source>
        <translation>     Make 4 blocks separated by a cross of 0 values.</translation>
    </message>
    <message>
        <source>  De 00.jpg is de kaartachterkant + 00.gif een transparante kaart.</source>
        <translation>  00.jpg is the card back + 00.gif a transparent card.</translation>
    </message>
    <message>
        <source>  De 0-waarden worden vervangen door de kaartachterkant</source>
        <translation>  The 0 values are replaced by the card back</translation>
    </message>
    <message>
        <source>  Kopieer met de Kopieerknop de code naar het geheugen en plak</source>
        <translation>  Copy the code to memory with the copy button and paste</translation>
    </message>
    <message>
        <source>  de code vervolgens in de doellocatie met de toetsen Ctrl+V.</source>
        <translation>  it into its destination with the keys Ctrl+V.</translation>
    </message>
    <message>
        <source>  Verder kun je de basic code als htm tekstbestand opslaan.</source>
        <translation>  You can also save the basic code as an htm text file.</translation>
    </message>
    <message>
        <source>  - Toets Esc = Sluiten.</source>
        <translation>  - Key Esc = Close.</translation>
    </message>
    <message>
        <source>  * Met mijn Vistarel programma kan het resultaat snel bekeken</source>
        <translation>  * With my Vistarel program the result can be viewed quickly,</translation>
    </message>
    <message>
        <source>    worden en zijn er nog meer mogelijkheden voor bewerkingen.</source>
        <translation>    and there are more ways to edit it.</translation>
    </message>
    <message>
        <source>de pagina en dan in de kaartenmap, een map met de sets van elk kaartspel (%1) die u</source>
        <translation>the page and then in the card folder, a folder with the sets of every deck (%1) that you</translation>
    </message>
    <message>
        <source>Afbeeldingen in de map %1 plaatsen genummerd 00-%2.</source>
        <translation>Put the pictures in the folder %1, numbered 00-%2.</translation>
    </message>
</context>
<context>
    <name>TMyForm</name>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ongedaan maken</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>de laatste wijziging van het raster terug</source>
        <translation>take back the last change of the grid</translation>
    </message>
    <message>
        <source>Opnieuw</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>wat ongedaan is gemaakt, weer doen</source>
        <translation>do again what was undone</translation>
    </message>
    <message>
        <source>Vorige legging terughalen</source>
        <translation>Bring back the last spread</translation>
    </message>
    <message>
        <source>het raster van de vorige keer, met zijn soort code</source>
        <translation>the grid of the last session, with its kind of code</translation>
    </message>
    <message>
        <source>Kaarten trekken</source>
        <translation>Draw cards</translation>
    </message>
    <message>
        <source>een willekeurige kaart in elke kaartachterkant van het raster</source>
        <translation>a random card into every card back of the grid</translation>
    </message>
    <message>
        <source>Kaarten trekken, ook omgekeerd</source>
        <translation>Draw cards, also reversed</translation>
    </message>
    <message>
        <source>zo, en elke kaart met kans een half omgekeerd</source>
        <translation>the same, each card reversed with a chance of one half</translation>
    </message>
    <message>
        <source>Omgekeerd</source>
        <translation>Reversed</translation>
    </message>
    <message>
        <source>de kaart van de cel omdraaien (13r is kaart 13 omgekeerd; ook de toets r)</source>
        <translation>turn the card of the cell over (13r is card 13 reversed; the key r too)</translation>
    </message>
    <message>
        <source>Legging bewaren…</source>
        <translation>Save spread…</translation>
    </message>
    <message>
        <source>het raster als leggingbestand, met zijn soort code</source>
        <translation>the grid as a spread file, with its kind of code</translation>
    </message>
    <message>
        <source>Legging openen…</source>
        <translation>Open spread…</translation>
    </message>
    <message>
        <source>een leggingbestand in het raster</source>
        <translation>a spread file into the grid</translation>
    </message>
    <message>
        <source>Toon in Vistarel</source>
        <translation>Show in Vistarel</translation>
    </message>
    <message>
        <source>de code kopiëren zoals Enter, en tonen in Vistarel</source>
        <translation>copy the code as Enter does, and show it in Vistarel</translation>
    </message>
    <message>
        <source>Legpatroon</source>
        <translation>Spread pattern</translation>
    </message>
    <message>
        <source>Er is geen vorige legging bewaard.</source>
        <translation>No earlier spread has been kept.</translation>
    </message>
    <message>
        <source>1 kaart kon niet getrokken worden: er zijn niet genoeg kaarten over.</source>
        <translation>1 card could not be drawn: there are not enough cards left.</translation>
    </message>
    <message>
        <source>%1 kaarten konden niet getrokken worden: er zijn niet genoeg kaarten over.</source>
        <translation>%1 cards could not be drawn: there are not enough cards left.</translation>
    </message>
    <message>
        <source>Bij het sluiten kan de legging niet bewaard worden in &quot;%1&quot;. %2</source>
        <translation>When the window closes, the spread cannot be kept in &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Bij het sluiten kan de legging niet bewaard worden. %1</source>
        <translation>When the window closes, the spread cannot be kept. %1</translation>
    </message>
    <message>
        <source>Rij %1, kolom %2</source>
        <translation>Row %1, column %2</translation>
    </message>
    <message>
        <source>Er is een vorige legging bewaard.</source>
        <translation>An earlier spread has been kept.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Cannot write file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Legging (*.txt)|*.txt</source>
        <translation>Spread (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Legging bewaren</source>
        <translation>Save spread</translation>
    </message>
    <message>
        <source>Kan de legging niet bewaren in &quot;%1&quot;. %2</source>
        <translation>Cannot save the spread in &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Legging openen</source>
        <translation>Open spread</translation>
    </message>
</context>
<context>
    <name>TPageExporter</name>
    <message>
        <source>De weergave kon de pagina niet afdrukken.</source>
        <translation>The display could not print the page.</translation>
    </message>
    <message>
        <source>Opslaan als PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Hele pagina als plaatje…</source>
        <translation>Whole page as a picture…</translation>
    </message>
    <message>
        <source>Afdrukken…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Kan de PDF niet bewaren</source>
        <translation>Cannot save the PDF</translation>
    </message>
    <message>
        <source>Kan de afbeelding niet bewaren</source>
        <translation>Cannot save the picture</translation>
    </message>
    <message>
        <source>De weergave kon de pagina niet tekenen.</source>
        <translation>The display could not draw the page.</translation>
    </message>
    <message>
        <source>De pagina is %1 beeldpunten hoog; het plaatje toont de bovenste %2.</source>
        <translation>The page is %1 pixels high; the picture shows its top %2.</translation>
    </message>
    <message>
        <source>De pagina is %1 beeldpunten breed; het plaatje toont de linker %2.</source>
        <translation>The page is %1 pixels wide; the picture shows its left %2.</translation>
    </message>
    <message>
        <source>Het afdrukken is mislukt.</source>
        <translation>Printing failed.</translation>
    </message>
</context>
<context>
    <name>TPageKeeper</name>
    <message>
        <source>Vorige pagina terughalen</source>
        <translation>Bring back previous page</translation>
    </message>
    <message>
        <source>Kan de vorige pagina niet terughalen:
</source>
        <translation>Cannot bring back the previous page:
</translation>
    </message>
</context>
<context>
    <name>TViewerDocument</name>
    <message>
        <source>Kan het bestand niet lezen</source>
        <translation>Cannot read the file</translation>
    </message>
    <message>
        <source>Het bestand bevat geen tekst.</source>
        <translation>The file holds no text.</translation>
    </message>
    <message>
        <source>Kan het helpbestand niet hernoemen</source>
        <translation>Cannot rename the help file</translation>
    </message>
    <message>
        <source>Kan het bestand niet bewaren</source>
        <translation>Cannot save the file</translation>
    </message>
    <message>
        <source>HTML Viewer: LeNormand, Tarot &amp; Speelkaarten</source>
        <translation>HTML Viewer: LeNormand, Tarot &amp; Playing cards</translation>
    </message>
    <message>
        <source>Html tekst (*.html / *.htm)|*.html;*.htm|Html tekst (*.htm)|*.htm|Tekst (*.txt)|*.txt|Van alles (*.*)|*.*</source>
        <translation>Html text (*.html / *.htm)|*.html;*.htm|Html text (*.htm)|*.htm|Text (*.txt)|*.txt|Everything (*.*)|*.*</translation>
    </message>
    <message>
        <source>Html tekst (*.htm)|*.htm|Tekst (*.txt)|*.txt|Van alles (*.*)|*.*</source>
        <translation>Html text (*.htm)|*.htm|Text (*.txt)|*.txt|Everything (*.*)|*.*</translation>
    </message>
    <message>
        <source>RGB codes gevonden - geen kleur verandering.</source>
        <translation>RGB codes found - no colour change.</translation>
    </message>
    <message>
        <source>Vervang de 0-Kaarten (Backs) door spaties.<byte value="xd"/>Herstel door Reset-knop daarna PlakHtml-knop.</source>
        <translation>Replace the 0 cards (backs) with spaces.<byte value="xd"/>Undo with the Reset+Clip button, then the Paste Html button.</translation>
    </message>
    <message>
        <source>Dit Helpbestand bij elke start tonen?<byte value="xd"/>HELP bestand staat in de map:<byte value="xd"/>HELP-HtmlKaartlegging.html<byte value="xd"/></source>
        <translation>Show this help file at every start?<byte value="xd"/>The HELP file is in the folder:<byte value="xd"/>HELP-HtmlKaartlegging.html<byte value="xd"/></translation>
    </message>
    <message>
        <source>Dit is geen geldig .htm bestand</source>
        <translation>This is not a valid .htm file</translation>
    </message>
    <message>
        <source>Dit is geen geldige Clip</source>
        <translation>This is not a valid Clip</translation>
    </message>
    <message>
        <source>Er staat geen tekst op het klembord.</source>
        <translation>There is no text on the clipboard.</translation>
    </message>
    <message>
        <source>Extra Tekst Toevoegen</source>
        <translation>Add Extra Text</translation>
    </message>
    <message>
        <source>Max aantal letters = 256</source>
        <translation>Max number of letters = 256</translation>
    </message>
</context>
<context>
    <name>TWindowProfile</name>
    <message>
        <source>Kaarten + Namen</source>
        <translation>Cards + Names</translation>
    </message>
    <message>
        <source>Pyramide + Namen</source>
        <translation>Pyramid + Names</translation>
    </message>
    <message>
        <source>Kaarten in Tabel (transp)</source>
        <translation>Cards in Table (transp)</translation>
    </message>
    <message>
        <source>Grand Tableau 4x9 + Nr.</source>
        <translation>Grand Tableau 4x9 + No.</translation>
    </message>
    <message>
        <source>GrT. 4x9 + Nr.+ Huizen</source>
        <translation>GrT. 4x9 + No.+ Houses</translation>
    </message>
    <message>
        <source>Horoscoop Cirkel 12+1</source>
        <translation>Horoscope Circle 12+1</translation>
    </message>
    <message>
        <source>Astro-Horoscoop 3x12</source>
        <translation>Astro Horoscope 3x12</translation>
    </message>
    <message>
        <source>Jaaroverzicht 3x12</source>
        <translation>Year Overview 3x12</translation>
    </message>
    <message>
        <source>Grand Tableau 4 × 9</source>
        <translation>Grand Tableau 4 × 9</translation>
    </message>
    <message>
        <source>Grand Tableau 4 × 8 + 4</source>
        <translation>Grand Tableau 4 × 8 + 4</translation>
    </message>
    <message>
        <source>Vullen met 0 waarde</source>
        <translation>Fill with 0 value</translation>
    </message>
    <message>
        <source>Aantal Rijen / Kolommen</source>
        <translation>Number of Rows / Columns</translation>
    </message>
    <message>
        <source>MagicCard =  ?</source>
        <translation>MagicCard =  ?</translation>
    </message>
    <message>
        <source>Rijen</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Kolom</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Namen als Tekst &gt; Clip</source>
        <translation>Names as Text &gt; Clip</translation>
    </message>
    <message>
        <source>Namen als Htm &gt; Clip</source>
        <translation>Names as Htm &gt; Clip</translation>
    </message>
    <message>
        <source>Cellen wissen en voorbeeldpatroon maken?<byte value="xd"/>Vul de kaartnummers in op de groene cellen.<byte value="xd"/>Begin bovenaan met 3 kaarten voor Januari.<byte value="xd"/>Vul de rest naar beneden in een cirkel in.<byte value="xd"/>Laat de blauwgekleurde cellen op 0 staan.<byte value="xd"/></source>
        <translation>Clear the cells and make an example pattern?<byte value="xd"/>Type the card numbers into the green cells.<byte value="xd"/>Start at the top with 3 cards for January.<byte value="xd"/>Fill in the rest downwards in a circle.<byte value="xd"/>Leave the blue cells at 0.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Kaarten + Namen </source>
        <translation>Cards + Names </translation>
    </message>
    <message>
        <source>Huizenkaart 32 + Trefw.4x8</source>
        <translation>House Chart 32 + Keyw.4x8</translation>
    </message>
    <message>
        <source>Huizenkaart 36 + Trefw.4x9</source>
        <translation>House Chart 36 + Keyw.4x9</translation>
    </message>
    <message>
        <source>Kolommen</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Rijen + Kolommen</source>
        <translation>Rows + Columns</translation>
    </message>
    <message>
        <source>Kopieer naar Klembord:</source>
        <translation>Copy to Clipboard:</translation>
    </message>
    <message>
        <source>Namen als Htm</source>
        <translation>Names as Htm</translation>
    </message>
    <message>
        <source>Namen als Tekst</source>
        <translation>Names as Text</translation>
    </message>
    <message>
        <source>Piramide + Namen</source>
        <translation>Pyramid + Names</translation>
    </message>
    <message>
        <source>Kaarten in Tabel (transp.)</source>
        <translation>Cards in Table (transp.)</translation>
    </message>
    <message>
        <source>12 Huizen Astro 2x6 + Trefw.</source>
        <translation>12 Houses Astro 2x6 + Keyw.</translation>
    </message>
    <message>
        <source>Keltisch kruis</source>
        <translation>Celtic cross</translation>
    </message>
    <message>
        <source>Kruis van 5</source>
        <translation>Cross of 5</translation>
    </message>
    <message>
        <source>Hoefijzer van 7</source>
        <translation>Horseshoe of 7</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Aantal Rijen</source>
        <translation>Number of Rows</translation>
    </message>
    <message>
        <source>Aantal Kolommen</source>
        <translation>Number of Columns</translation>
    </message>
    <message>
        <source> Vullen met 0 waarde </source>
        <translation> Fill with 0 value </translation>
    </message>
    <message>
        <source>Vul de cellen met een blanco kaart.</source>
        <translation>Fill the cells with a blank card.</translation>
    </message>
    <message>
        <source>Html (*.htm)|*.htm|Html (*.html)|*.html|Tekst (*.txt)|*.txt</source>
        <translation>Html (*.htm)|*.htm|Html (*.html)|*.html|Text (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>3 kaarten op een rij</source>
        <translation>3 cards in a row</translation>
    </message>
    <message>
        <source>5 kaarten op een rij</source>
        <translation>5 cards in a row</translation>
    </message>
    <message>
        <source>Vierkant 3 × 3</source>
        <translation>Square 3 × 3</translation>
    </message>
    <message>
        <source>Cellen wissen en voorbeeldpatroon maken?<byte value="xd"/>Vul de kaartnummers precies in op dit patroon.<byte value="xd"/>De blauwe cel op 0 laten staan als je die niet wilt.<byte value="xd"/></source>
        <translation>Clear the cells and make an example pattern?<byte value="xd"/>Type the card numbers exactly on this pattern.<byte value="xd"/>Leave the blue cell at 0 if you do not want it.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Cellen wissen en voorbeeldpatroon maken?<byte value="xd"/>Vul de kaartnummers in op de groene cellen.<byte value="xd"/>Laat de blauwgekleurde cellen op 0 staan.<byte value="xd"/></source>
        <translation>Clear the cells and make an example pattern?<byte value="xd"/>Type the card numbers into the green cells.<byte value="xd"/>Leave the blue cells at 0.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Wissen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Wist alle invoer!</source>
        <translation>Clears all input!</translation>
    </message>
    <message>
        <source>Kopieer Htm &gt; Klembord</source>
        <translation>Copy Htm &gt; Clipboard</translation>
    </message>
    <message>
        <source>Bewaar als Htm &gt; Bestand</source>
        <translation>Save as Htm &gt; File</translation>
    </message>
    <message>
        <source>Kaartenlijst</source>
        <translation>Card list</translation>
    </message>
    <message>
        <source>Bewaar Kaartlegging HTML</source>
        <translation>Save Kaartlegging HTML</translation>
    </message>
    <message>
        <source>Html tekst (*.htm)|*.htm|Html Tekst (*.Html)|*.Html| Tekst (*.txt)|*.txt</source>
        <translation>Html text (*.htm)|*.htm|Html Text (*.Html)|*.Html| Text (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Keuze voor Code:</source>
        <translation>Choice of Code:</translation>
    </message>
    <message>
        <source> Maak keuze voor Code: </source>
        <translation> Choose the Code: </translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>Nederlands</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>ViewerService</name>
    <message>
        <source>Vistarel neemt %1 niet over: het is geen legging die een generator doorgaf. Het bestand blijft staan.</source>
        <translation>Vistarel does not take %1: it is no spread that a generator handed over. The file stays where it is.</translation>
    </message>
    <message>
        <source>Vistarel kan de doorgegeven legging %1 niet lezen: %2 Het bestand blijft staan.</source>
        <translation>Vistarel cannot read the handed-over spread %1: %2 The file stays where it is.</translation>
    </message>
</context>
<context>
    <name>Vistarel</name>
    <message>
        <source>Vistarel: geen beeldscherm om het venster op te openen: zet DISPLAY of WAYLAND_DISPLAY, of QT_QPA_PLATFORM=offscreen; --pdf en --png exporteren een pagina zonder beeldscherm</source>
        <translation>Vistarel: no display to open the window on: set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen; --pdf and --png export a page without one</translation>
    </message>
    <message>
        <source>: kan geen map schrijven waarvan de naam geen UTF-8 is</source>
        <translation>: cannot write a folder whose name is not UTF-8</translation>
    </message>
    <message>
        <source>Vistarel: de pagina is %1 beeldpunten hoog; het plaatje toont de bovenste %2.</source>
        <translation>Vistarel: the page is %1 pixels high; the picture holds its top %2.</translation>
    </message>
    <message>
        <source>Vistarel: de pagina is %1 beeldpunten breed; het plaatje toont de linker %2.</source>
        <translation>Vistarel: the page is %1 pixels wide; the picture holds its left %2.</translation>
    </message>
    <message>
        <source>: kan geen bestand schrijven waarvan de naam geen UTF-8 is</source>
        <translation>: cannot write a file whose name is not UTF-8</translation>
    </message>
    <message>
        <source>--cards &apos;%1&apos; is geen map</source>
        <translation>--cards &apos;%1&apos; is no folder</translation>
    </message>
    <message>
        <source>%1 van %2 plaatjes niet gevonden in de map van de pagina of de kaartenmap %3:</source>
        <translation>%1 of %2 pictures not found in the page&apos;s folder or the card folder %3:</translation>
    </message>
    <message>
        <source>(geen)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>%1 van %2 plaatjes niet gekopieerd naar de map voor de website:</source>
        <translation>%1 of %2 pictures not copied into the folder for the website:</translation>
    </message>
    <message>
        <source>%1 van %2 plaatjes alleen voor de eigenaar leesbaar gekopieerd, zoals het origineel; de webserver kan ze niet lezen:</source>
        <translation>%1 of %2 pictures copied readable by their owner only, like the original; the web server cannot read them:</translation>
    </message>
    <message>
        <source>De map %1 bestaat niet.</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>Kan de map voor de website niet klaarzetten: %1: %2</source>
        <translation>Cannot prepare the folder for the website: %1: %2</translation>
    </message>
    <message>
        <source>De weergave kon de pagina niet tekenen.</source>
        <translation>The display could not draw the page.</translation>
    </message>
    <message>
        <source>De weergave gaf na %1 seconden nog geen pagina.</source>
        <translation>The display gave no page after %1 seconds.</translation>
    </message>
    <message>
        <source>De weergave kan dit document niet tonen.</source>
        <translation>The display cannot show this document.</translation>
    </message>
    <message>
        <source>De weergave kon het document niet laden.</source>
        <translation>The display could not load the document.</translation>
    </message>
    <message>
        <source>Kan de PDF niet bewaren: </source>
        <translation>Cannot save the PDF: </translation>
    </message>
    <message>
        <source>Kan de afbeelding niet bewaren: </source>
        <translation>Cannot save the picture: </translation>
    </message>
    <message>
        <source>Kan niet schrijven naar %1: %2</source>
        <translation>Cannot write to %1: %2</translation>
    </message>
    <message>
        <source>--cards %1: de kaartenmap bestaat niet.</source>
        <translation>--cards %1: the card folder does not exist.</translation>
    </message>
    <message>
        <source>Vistarel: %1 van %2 kaarten niet gevonden:</source>
        <translation>Vistarel: %1 of %2 cards not found:</translation>
    </message>
    <message>
        <source>Vistarel: %1 wordt genoemd door %2; geen van hen wordt genomen</source>
        <translation>Vistarel: %1 is named by %2; none of them is taken</translation>
    </message>
    <message>
        <source> en </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Vistarel: %1 bestanden noemen geen kaart:</source>
        <translation>Vistarel: %1 files name no card:</translation>
    </message>
    <message>
        <source>Vistarel: --import-cards %1 is geen map</source>
        <translation>Vistarel: --import-cards %1 is no folder</translation>
    </message>
    <message>
        <source>Vistarel: geen plaatje in %1 noemt een kaart van het spel %2</source>
        <translation>Vistarel: no picture in %1 names a card of the deck %2</translation>
    </message>
    <message>
        <source>Vistarel: de set %1 bestaat; --replace vervangt hem</source>
        <translation>Vistarel: the set %1 exists; --replace replaces it</translation>
    </message>
    <message>
        <source>Vistarel: %1 kaarten geschreven naar %2</source>
        <translation>Vistarel: %1 cards written to %2</translation>
    </message>
    <message>
        <source>Vistarel: geen achterkant bij de plaatjes: die van het demospel komt ervoor in de plaats</source>
        <translation>Vistarel: no back among the pictures: the demo deck&apos;s back stands in</translation>
    </message>
    <message>
        <source>--width &apos;%1&apos; is geen aantal beeldpunten van %2 tot %3</source>
        <translation>--width &apos;%1&apos; is not a number of pixels from %2 to %3</translation>
    </message>
    <message>
        <source>kies één van --pdf, --png en --publish</source>
        <translation>choose one of --pdf, --png and --publish</translation>
    </message>
    <message>
        <source>de naam van het uitvoerbestand is leeg</source>
        <translation>the output file name is empty</translation>
    </message>
    <message>
        <source>--width is voor --png; een PDF neemt de breedte van zijn papier</source>
        <translation>--width is for --png; a PDF takes the width of its paper</translation>
    </message>
    <message>
        <source>--width is voor --png</source>
        <translation>--width is for --png</translation>
    </message>
    <message>
        <source>%1 is voor --publish</source>
        <translation>%1 is for --publish</translation>
    </message>
    <message>
        <source>--meanings is voor --publish</source>
        <translation>--meanings is for --publish</translation>
    </message>
    <message>
        <source>noem het bestand om te exporteren</source>
        <translation>name the file to export</translation>
    </message>
    <message>
        <source>noem één bestand om te exporteren, geen %1</source>
        <translation>name one file to export, not %1</translation>
    </message>
    <message>
        <source>--meanings twee keer gegeven</source>
        <translation>--meanings given twice</translation>
    </message>
    <message>
        <source>onbekende optie &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 heeft een waarde nodig</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>--pdf, --png en --publish sluiten elkaar uit, en elk wordt één keer gegeven</source>
        <translation>--pdf, --png and --publish exclude each other, and each is given once</translation>
    </message>
    <message>
        <source>%1 twee keer gegeven</source>
        <translation>%1 given twice</translation>
    </message>
    <message>
        <source>de naam van de pagina is leeg</source>
        <translation>the page&apos;s name is empty</translation>
    </message>
    <message>
        <source>de naam van de kaartenmap is leeg</source>
        <translation>the card folder&apos;s name is empty</translation>
    </message>
    <message>
        <source>--height &apos;%1&apos; is geen aantal beeldpunten van %2 tot %3</source>
        <translation>--height &apos;%1&apos; is not a number of pixels from %2 to %3</translation>
    </message>
    <message>
        <source>--set %1 is geen set van het spel %2: %3</source>
        <translation>--set %1 is no set of the deck %2: %3</translation>
    </message>
    <message>
        <source>de naam van de map met plaatjes is leeg</source>
        <translation>the folder of pictures&apos; name is empty</translation>
    </message>
    <message>
        <source>onbekende optie &apos;%1&apos; voor --import-cards</source>
        <translation>unknown option &apos;%1&apos; for --import-cards</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is geen optie van --import-cards</source>
        <translation>&apos;%1&apos; is no option of --import-cards</translation>
    </message>
    <message>
        <source>--replace neemt geen waarde</source>
        <translation>--replace takes no value</translation>
    </message>
    <message>
        <source>Gebruik:</source>
        <translation>Usage:</translation>
    </message>
    <message>
        <source>noem het spel met %1</source>
        <translation>name the deck with %1</translation>
    </message>
    <message>
        <source> of </source>
        <translation> or </translation>
    </message>
    <message>
        <source>--deck %1 is geen van %2</source>
        <translation>--deck %1 is none of %2</translation>
    </message>
</context>
<context>
    <name>WebsiteFolder</name>
    <message>
        <source>geen plaatje</source>
        <translation>not a picture</translation>
    </message>
    <message>
        <source>buiten de map van de pagina, de kaartenmap en het demodeck</source>
        <translation>outside the page&apos;s folder, the card folder and the demo deck</translation>
    </message>
    <message>
        <source>geen gewoon bestand</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>groter dan %1 MB</source>
        <translation>larger than %1 MB</translation>
    </message>
    <message>
        <source>Er is geen ruimte meer op de schijf.</source>
        <translation>There is no space left on the disk.</translation>
    </message>
    <message>
        <source>Er is geen map genoemd.</source>
        <translation>No folder was named.</translation>
    </message>
    <message>
        <source>Er staat al iets met die naam dat geen map is.</source>
        <translation>Something of that name exists already that is not a folder.</translation>
    </message>
    <message>
        <source>De map is niet leeg: kies een nieuwe of een lege map.</source>
        <translation>The folder is not empty: choose a new or an empty folder.</translation>
    </message>
    <message>
        <source>De map %1 bestaat niet.</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>De pagina heeft geen naam.</source>
        <translation>The page has no name.</translation>
    </message>
    <message>
        <source>De naam van de pagina is een bestandsnaam, zonder map.</source>
        <translation>The name of the page is a file name, without a folder.</translation>
    </message>
    <message>
        <source>%1 is de naam van het voorbeeldplaatje.</source>
        <translation>%1 is the name of the preview picture.</translation>
    </message>
</context>
</TS>
