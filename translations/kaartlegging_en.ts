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
    <name>TArrivals</name>
    <message>
        <source>Kan het bestand niet lezen:
</source>
        <translation>Cannot read the file:
</translation>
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
</context>
<context>
    <name>TPageExporter</name>
    <message>
        <source>De weergave kon de pagina niet afdrukken.</source>
        <translation>The display could not print the page.</translation>
    </message>
    <message>
        <source>Er was niet genoeg geheugen om het plaatje samen te stellen.</source>
        <translation>There was not enough memory to put the picture together.</translation>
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
        <source>Gebruik: Vistarel --import-cards SRC --deck len|tar|spk [--set NAME] [--height PX] [--cards DIR] [--replace]</source>
        <translation>Usage: Vistarel --import-cards SRC --deck len|tar|spk [--set NAME] [--height PX] [--cards DIR] [--replace]</translation>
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
        <source>Gebruik: Vistarel --pdf OUT.pdf [--cards DIR] FILE
         Vistarel --png OUT.png [--width N] [--cards DIR] FILE
         Vistarel --publish DIR [--title TEXT] [--page-name NAME] [--site-url URL]
                  [--meanings] [--cards DIR] FILE
</source>
        <translation>Usage: Vistarel --pdf OUT.pdf [--cards DIR] FILE
       Vistarel --png OUT.png [--width N] [--cards DIR] FILE
       Vistarel --publish DIR [--title TEXT] [--page-name NAME] [--site-url URL]
                [--meanings] [--cards DIR] FILE
</translation>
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
        <source>noem het spel met --deck len, --deck tar of --deck spk</source>
        <translation>name the deck with --deck len, --deck tar or --deck spk</translation>
    </message>
    <message>
        <source>--deck %1 is geen van len, tar en spk</source>
        <translation>--deck %1 is none of len, tar and spk</translation>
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
