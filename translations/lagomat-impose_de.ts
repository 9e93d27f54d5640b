<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Words</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>sheets per block must be a whole number from %1 to %2</source>
        <translation>die Bogen je Lage müssen eine ganze Zahl von %1 bis %2 sein</translation>
    </message>
    <message>
        <source>unknown duplex mode &apos;%1&apos;; give %2</source>
        <translation>unbekannte Duplexart &apos;%1&apos;; geben Sie %2 an</translation>
    </message>
    <message>
        <source>--pages lists no page; give pages such as 3-40 or 1,blank,2-</source>
        <translation>--pages nennt keine Seite; geben Sie Seiten wie 3-40 oder 1,blank,2- an</translation>
    </message>
    <message>
        <source>--pages cannot read &apos;%1&apos;; give N, N-M, N-, -M or blank, comma separated</source>
        <translation>--pages kann &apos;%1&apos; nicht lesen; geben Sie N, N-M, N-, -M oder blank an, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>paper %1 is too small or too large; each side must be from %2 to %3 mm</source>
        <translation>das Papier %1 ist zu klein oder zu groß; jede Seite muss %2 bis %3 mm lang sein</translation>
    </message>
    <message>
        <source>unknown paper &apos;%1&apos;; give auto, a3, a4, a5, letter, legal, tabloid or a size such as 297x210mm</source>
        <translation>unbekanntes Papier &apos;%1&apos;; geben Sie auto, a3, a4, a5, letter, legal, tabloid oder eine Größe wie 297x210mm an</translation>
    </message>
    <message>
        <source>unknown %1 &apos;%2&apos;; give %3</source>
        <translation>unbekannter Wert für %1: &apos;%2&apos;; geben Sie %3 an</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3</source>
        <translation>%1 nimmt eine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>%1 takes millimetres from %2 to %3</source>
        <translation>%1 nimmt Millimeter von %2 bis %3</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>--sheets is a fixed size; give it without --min and --max</source>
        <translation>--sheets ist eine feste Lagenstärke; geben Sie es ohne --min und --max an</translation>
    </message>
    <message>
        <source>%1 and %2 are two ways to say the same; give one</source>
        <translation>%1 und %2 sagen auf zwei Arten dasselbe; geben Sie eines an</translation>
    </message>
    <message>
        <source>--reverse-backs is for --duplex manual</source>
        <translation>--reverse-backs gehört zu --duplex manual</translation>
    </message>
    <message>
        <source>--tapes needs --sewing 3 or more: the stations at head and tail are single kettle stitches, the tapes lie between them</source>
        <translation>--tapes braucht --sewing 3 oder mehr: die Heftstellen an Kopf und Fuß sind einzelne Fitzbünde, die Bänder liegen dazwischen</translation>
    </message>
    <message>
        <source>--sewing-margin and --tapes go with --sewing N</source>
        <translation>--sewing-margin und --tapes gehören zu --sewing N</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <translation>%1 gehört zu %2</translation>
    </message>
    <message>
        <source>--pages names %1, past the end of %2, which has 1 page</source>
        <translation>--pages nennt %1, hinter dem Ende von %2, das 1 Seite hat</translation>
    </message>
    <message>
        <source>--pages names %1, past the end of %2, which has %3 pages</source>
        <translation>--pages nennt %1, hinter dem Ende von %2, das %3 Seiten hat</translation>
    </message>
    <message>
        <source>--min %1 is above --max %2</source>
        <translation>--min %1 ist größer als --max %2</translation>
    </message>
    <message>
        <source>the settings do not go together</source>
        <translation>die Einstellungen passen nicht zusammen</translation>
    </message>
    <message>
        <source>a gutter of %1 mm and a creep of %2 mm leave no room for the pages on a sheet %3 x %4 mm; give a smaller --gutter or --creep or a larger --paper</source>
        <translation>ein Bundsteg von %1 mm und eine Verdrängung von %2 mm lassen auf einem Bogen von %3 x %4 mm keinen Platz für die Seiten; geben Sie einen kleineren --gutter oder --creep oder ein größeres --paper an</translation>
    </message>
    <message>
        <source>a gutter of %1 mm leaves no room for the pages on a sheet %2 x %3 mm; give a smaller --gutter or a larger --paper</source>
        <translation>ein Bundsteg von %1 mm lässt auf einem Bogen von %2 x %3 mm keinen Platz für die Seiten; geben Sie einen kleineren --gutter oder ein größeres --paper an</translation>
    </message>
    <message>
        <source>a printer margin of %1 mm leaves no room for the marks on a sheet %2 x %3 mm; give a smaller --printer-margin</source>
        <translation>ein Druckerrand von %1 mm lässt auf einem Bogen von %2 x %3 mm keinen Platz für die Marken; geben Sie einen kleineren --printer-margin an</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 weitere</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>pages %1 and %2</source>
        <translation>Seiten %1 und %2</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>die Standardausgabe</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>die Standardeingabe</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message>
        <source>%1, about %2</source>
        <translation>%1, etwa %2</translation>
    </message>
    <message>
        <source>Usage: lagomat-impose [OPTIONS] INPUT.pdf</source>
        <translation>Aufruf: lagomat-impose [OPTIONEN] EINGABE.pdf</translation>
    </message>
    <message>
        <source>Try &apos;lagomat-impose --help&apos; for all options.</source>
        <translation>&apos;lagomat-impose --help&apos; zeigt alle Optionen.</translation>
    </message>
    <message>
        <source>%1 is not a PDF file; give the document as a PDF</source>
        <translation>%1 ist keine PDF-Datei; geben Sie das Dokument als PDF an</translation>
    </message>
    <message>
        <source>%1 is damaged beyond repair; export or download the PDF again</source>
        <translation>%1 ist nicht mehr zu reparieren; exportieren oder laden Sie das PDF erneut</translation>
    </message>
    <message>
        <source>%1 is protected by a password; give it with --password-file FILE</source>
        <translation>%1 ist durch ein Kennwort geschützt; geben Sie es mit --password-file DATEI an</translation>
    </message>
    <message>
        <source>the password from --password-file does not open %1; check the file&apos;s first line</source>
        <translation>das Kennwort aus --password-file öffnet %1 nicht; prüfen Sie die erste Zeile der Datei</translation>
    </message>
    <message>
        <source>%1 forbids printing, which only its owner&apos;s password lifts; give that with --password-file FILE</source>
        <translation>%1 verbietet das Drucken, was nur das Kennwort seines Eigentümers aufhebt; geben Sie dieses mit --password-file DATEI an</translation>
    </message>
    <message>
        <source>standard input is closed; give the PDF as a file, or with - and &lt; FILE</source>
        <translation>die Standardeingabe ist geschlossen; geben Sie das PDF als Datei an, oder mit - und &lt; DATEI</translation>
    </message>
    <message>
        <source>cannot read %1; check that it can be read</source>
        <translation>%1 kann nicht gelesen werden; prüfen Sie, ob es lesbar ist</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>keine solche Datei</translation>
    </message>
    <message>
        <source>cannot read %1: it is a folder; give the PDF file itself</source>
        <translation>%1 kann nicht gelesen werden: es ist ein Ordner; geben Sie die PDF-Datei selbst an</translation>
    </message>
    <message>
        <source>%1 has no pages</source>
        <translation>%1 hat keine Seiten</translation>
    </message>
    <message>
        <source>the first page of %1 has no size to take the paper from; choose one with --paper</source>
        <translation>die erste Seite von %1 hat keine Größe, nach der sich das Papier richten könnte; wählen Sie eines mit --paper</translation>
    </message>
    <message>
        <source>page %1 of %2 is larger than 15 m on a side, more than a sheet can be; check its size in the program that made the PDF</source>
        <translation>Seite %1 von %2 ist an einer Seite größer als 15 m, mehr als ein Bogen sein kann; prüfen Sie ihre Größe in dem Programm, das das PDF erstellt hat</translation>
    </message>
    <message>
        <source>page %1 of %2 draws more than %3 MiB of content, more than lagomat-impose imposes; check that page in the program that made the PDF</source>
        <translation>Seite %1 von %2 zeichnet mehr als %3 MiB Inhalt, mehr als lagomat-impose ausschießt; prüfen Sie diese Seite in dem Programm, das das PDF erstellt hat</translation>
    </message>
    <message>
        <source>the password file %1 is not a file; give a file whose first line is the password</source>
        <translation>die Kennwortdatei %1 ist keine Datei; geben Sie eine Datei an, deren erste Zeile das Kennwort ist</translation>
    </message>
    <message>
        <source>cannot write %1: %2 is a file, not a folder; choose another place with -o</source>
        <translation>%1 kann nicht geschrieben werden: %2 ist eine Datei, kein Ordner; wählen Sie mit -o einen anderen Ort</translation>
    </message>
    <message>
        <source>cannot write %1: the folder %2 does not exist; create it or choose another with -o</source>
        <translation>%1 kann nicht geschrieben werden: den Ordner %2 gibt es nicht; legen Sie ihn an oder wählen Sie mit -o einen anderen</translation>
    </message>
    <message>
        <source>cannot write %1: %2; choose a shorter name with -o</source>
        <translation>%1 kann nicht geschrieben werden: %2; wählen Sie mit -o einen kürzeren Namen</translation>
    </message>
    <message>
        <source>cannot write %1: %2; choose another folder with -o</source>
        <translation>%1 kann nicht geschrieben werden: %2; wählen Sie mit -o einen anderen Ordner</translation>
    </message>
    <message>
        <source>cannot write %1: %2; free some space and run again</source>
        <translation>%1 kann nicht geschrieben werden: %2; schaffen Sie Platz und starten Sie erneut</translation>
    </message>
    <message>
        <source>cannot write %1: %2; choose another place with -o</source>
        <translation>%1 kann nicht geschrieben werden: %2; wählen Sie mit -o einen anderen Ort</translation>
    </message>
    <message>
        <source>cannot write %1: it is a folder; choose a file name with -o</source>
        <translation>%1 kann nicht geschrieben werden: es ist ein Ordner; wählen Sie mit -o einen Dateinamen</translation>
    </message>
    <message>
        <source>the output %1 is the input itself; choose another name with -o</source>
        <translation>die Ausgabe %1 ist die Eingabe selbst; wählen Sie mit -o einen anderen Namen</translation>
    </message>
    <message>
        <source>%1 is a terminal, and PDF bytes on it help nobody; send them to a file or a pipe</source>
        <translation>%1 ist ein Terminal, und PDF-Bytes darauf helfen niemandem; leiten Sie sie in eine Datei oder eine Pipe</translation>
    </message>
    <message>
        <source>cannot write %1: it is a link to a file that does not exist; remove the link or choose another name with -o</source>
        <translation>%1 kann nicht geschrieben werden: es ist ein Link auf eine Datei, die es nicht gibt; entfernen Sie den Link oder wählen Sie mit -o einen anderen Namen</translation>
    </message>
    <message>
        <source>%1 is too large for the memory available</source>
        <translation>%1 ist zu groß für den verfügbaren Speicher</translation>
    </message>
    <message>
        <source>imposing %1 was stopped</source>
        <translation>das Ausschießen von %1 wurde abgebrochen</translation>
    </message>
    <message>
        <source>%1 could not be imposed because of a fault in lagomat-impose; please report it</source>
        <translation>%1 konnte wegen eines Fehlers in lagomat-impose nicht ausgeschossen werden; bitte melden Sie ihn</translation>
    </message>
    <message>
        <source>no default printer is set up; name one with --print=PRINTER (--list-printers shows them)</source>
        <translation>es ist kein Standarddrucker eingerichtet; nennen Sie einen mit --print=DRUCKER (--list-printers zeigt sie)</translation>
    </message>
    <message>
        <source>there is no printer &apos;%1&apos;; --list-printers shows the printers there are</source>
        <translation>es gibt keinen Drucker &apos;%1&apos;; --list-printers zeigt die vorhandenen Drucker</translation>
    </message>
    <message>
        <source>printer %1 accepts no jobs now; let it (cupsaccept %1) or choose another with --print=PRINTER</source>
        <translation>der Drucker %1 nimmt gerade keine Aufträge an; lassen Sie es zu (cupsaccept %1) oder wählen Sie mit --print=DRUCKER einen anderen</translation>
    </message>
    <message>
        <source>printer %1 is stopped; start it (cupsenable %1) or choose another with --print=PRINTER</source>
        <translation>der Drucker %1 ist angehalten; starten Sie ihn (cupsenable %1) oder wählen Sie mit --print=DRUCKER einen anderen</translation>
    </message>
    <message>
        <source>no print server answers; start CUPS, or check CUPS_SERVER if it is set</source>
        <translation>kein Druckserver antwortet; starten Sie CUPS, oder prüfen Sie CUPS_SERVER, falls gesetzt</translation>
    </message>
    <message>
        <source>printer %1 refused the job: %2</source>
        <translation>der Drucker %1 hat den Auftrag abgelehnt: %2</translation>
    </message>
    <message>
        <source>%1 is damaged; it was repaired (%2 problem), so check the result before printing</source>
        <translation>%1 ist beschädigt; es wurde repariert (%2 Fehler), prüfen Sie also das Ergebnis vor dem Drucken</translation>
    </message>
    <message>
        <source>%1 is damaged; it was repaired (%2 problems), so check the result before printing</source>
        <translation>%1 ist beschädigt; es wurde repariert (%2 Fehler), prüfen Sie also das Ergebnis vor dem Drucken</translation>
    </message>
    <message>
        <source>%1 of %2 has no size of its own; it prints at Letter size, as viewers show it</source>
        <translation>%1 von %2 hat keine eigene Größe; sie wird in Letter-Größe gedruckt, wie Betrachter sie zeigen</translation>
    </message>
    <message>
        <source>%1 of %2 have no size of their own; they print at Letter size, as viewers show them</source>
        <translation>%1 von %2 haben keine eigene Größe; sie werden in Letter-Größe gedruckt, wie Betrachter sie zeigen</translation>
    </message>
    <message>
        <source>%1 of %2 has content that cannot be decoded; it prints what could be read of it, or nothing</source>
        <translation>%1 von %2 hat Inhalt, der sich nicht entschlüsseln lässt; gedruckt wird, was davon lesbar ist, oder nichts</translation>
    </message>
    <message>
        <source>%1 of %2 have content that cannot be decoded; they print what could be read of it, or nothing</source>
        <translation>%1 von %2 haben Inhalt, der sich nicht entschlüsseln lässt; gedruckt wird, was davon lesbar ist, oder nichts</translation>
    </message>
    <message>
        <source>%1 of %2 is turned by other than quarter turns (/Rotate); it is placed at the nearest quarter turn, as viewers show it</source>
        <translation>%1 von %2 ist nicht um Vierteldrehungen gedreht (/Rotate); sie wird um die nächste Vierteldrehung gedreht gesetzt, wie Betrachter sie zeigen</translation>
    </message>
    <message>
        <source>%1 of %2 are turned by other than quarter turns (/Rotate); they are placed at the nearest quarter turn, as viewers show them</source>
        <translation>%1 von %2 sind nicht um Vierteldrehungen gedreht (/Rotate); sie werden um die nächste Vierteldrehung gedreht gesetzt, wie Betrachter sie zeigen</translation>
    </message>
    <message>
        <source>%1 is not of this run, but numbered like its files; remove it before printing them all</source>
        <translation>%1 gehört nicht zu diesem Lauf, ist aber wie seine Dateien nummeriert; entfernen Sie es, bevor Sie alle drucken</translation>
    </message>
    <message>
        <source>%1 are not of this run, but numbered like its files; remove them before printing them all</source>
        <translation>%1 gehören nicht zu diesem Lauf, sind aber wie seine Dateien nummeriert; entfernen Sie sie, bevor Sie alle drucken</translation>
    </message>
    <message>
        <source>at their own size (--scale none) some pages have no room to move by the creep;
they were made smaller instead, so their size changes from sheet to sheet</source>
        <translation>in ihrer eigenen Größe (--scale none) haben einige Seiten keinen Platz, um die Verdrängung auszugleichen;
sie wurden stattdessen verkleinert, ihre Größe wechselt also von Bogen zu Bogen</translation>
    </message>
    <message>
        <source>some pages print at %1% of their size; a larger --paper or a smaller --gutter leaves them more room</source>
        <translation>einige Seiten werden mit %1% ihrer Größe gedruckt; ein größeres --paper oder ein kleinerer --gutter lässt ihnen mehr Platz</translation>
    </message>
    <message>
        <source>%1 sheets folded twice together do not fold cleanly by hand;
give --inset to fold each sheet on its own, or fewer sheets a block (--max %2)</source>
        <translation>%1 zweimal gemeinsam gefalzte Bogen lassen sich von Hand nicht sauber falzen;
geben Sie --inset, um jeden Bogen für sich zu falzen, oder weniger Bogen je Lage (--max %2)</translation>
    </message>
    <message>
        <source>%1 sheets folded three times together do not fold cleanly by hand;
give --inset to fold each sheet on its own, or fewer sheets a block (--max %2)</source>
        <translation>%1 dreimal gemeinsam gefalzte Bogen lassen sich von Hand nicht sauber falzen;
geben Sie --inset, um jeden Bogen für sich zu falzen, oder weniger Bogen je Lage (--max %2)</translation>
    </message>
    <message>
        <source>pages wider than tall print at %1% of their size on this paper;
bound at the head (--spine top) they print at %2%</source>
        <translation>Seiten im Querformat werden auf diesem Papier mit %1% ihrer Größe gedruckt;
am Kopf gebunden (--spine top) werden sie mit %2% gedruckt</translation>
    </message>
    <message>
        <source>pages wider than tall print at %1% of their size on this paper;
bound on the left (--spine left) they print at %2%</source>
        <translation>Seiten im Querformat werden auf diesem Papier mit %1% ihrer Größe gedruckt;
links gebunden (--spine left) werden sie mit %2% gedruckt</translation>
    </message>
    <message>
        <source>note: %1 collation bars do not fit down the spine, so their staircase starts again at the head after every %2 blocks</source>
        <translation>Hinweis: %1 Flattermarken passen nicht den Rücken hinab, daher beginnt ihre Treppe nach je %2 Lagen wieder am Kopf</translation>
    </message>
    <message>
        <source>cannot read the password file %1: %2</source>
        <translation>die Kennwortdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot write the report to standard output: %1</source>
        <translation>der Bericht kann nicht auf die Standardausgabe geschrieben werden: %1</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>auf die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>cannot write the summary to standard output: %1; the sheets were written, so run again where the summary can be read</source>
        <translation>die Zusammenfassung kann nicht auf die Standardausgabe geschrieben werden: %1; die Bogen wurden geschrieben, starten Sie also erneut, wo die Zusammenfassung zu lesen ist</translation>
    </message>
    <message>
        <source>cannot write the summary to standard error: %1; the sheets were written, so run again where the summary can be read</source>
        <translation>die Zusammenfassung kann nicht auf die Standardfehlerausgabe geschrieben werden: %1; die Bogen wurden geschrieben, starten Sie also erneut, wo die Zusammenfassung zu lesen ist</translation>
    </message>
    <message>
        <source>block %1 of %2 fronts</source>
        <translation>Lage %1 von %2, Vorderseiten</translation>
    </message>
    <message>
        <source>block %1 of %2 backs</source>
        <translation>Lage %1 von %2, Rückseiten</translation>
    </message>
    <message>
        <source>block %1 of %2</source>
        <translation>Lage %1 von %2</translation>
    </message>
    <message>
        <source>%1: its fronts are printing (job %2). Once they are out, put the stack back in the printer as the test sheet showed, then press Enter for its backs (Ctrl+C stops here).</source>
        <translation>%1: ihre Vorderseiten werden gedruckt (Auftrag %2). Sobald sie heraus sind, legen Sie den Stapel so in den Drucker zurück, wie der Testbogen es gezeigt hat, dann drücken Sie die Eingabetaste für ihre Rückseiten (Strg+C bricht hier ab).</translation>
    </message>
    <message>
        <source>%1: its backs are printing (job %2). Once the block is out, take it away, then press Enter for the fronts of block %3 (Ctrl+C stops here).</source>
        <translation>%1: ihre Rückseiten werden gedruckt (Auftrag %2). Sobald die Lage heraus ist, nehmen Sie sie weg, dann drücken Sie die Eingabetaste für die Vorderseiten der Lage %3 (Strg+C bricht hier ab).</translation>
    </message>
    <message>
        <source>page 1 is printing (job %1). Once it is out, take the sheet from the output tray into the paper tray with the same side up, not turned over, the same edge leading (the arrow tells the edges apart), then press Enter for page 2 (Ctrl+C stops here).</source>
        <translation>Seite 1 wird gedruckt (Auftrag %1). Sobald sie heraus ist, legen Sie den Bogen aus dem Ausgabefach ins Papierfach, dieselbe Seite oben, ungewendet, dieselbe Kante voran (der Pfeil unterscheidet die Kanten), dann drücken Sie die Eingabetaste für Seite 2 (Strg+C bricht hier ab).</translation>
    </message>
    <message>
        <source>stopped; nothing more was sent to the printer</source>
        <translation>abgebrochen; nichts weiter wurde an den Drucker gesendet</translation>
    </message>
    <message>
        <source>printing by hand asks at a terminal when the sheet is back in the printer, and standard input is none; run it in a terminal, or write the sheet with -o FILE and print its pages one at a time</source>
        <translation>der manuelle Duplexdruck fragt an einem Terminal, wenn der Bogen wieder im Drucker liegt, und die Standardeingabe ist keines; starten Sie ihn in einem Terminal, oder schreiben Sie den Bogen mit -o DATEI und drucken Sie seine Seiten einzeln</translation>
    </message>
    <message>
        <source>printing by hand asks at a terminal when the printed stack is back in the printer, and standard input is none; run it in a terminal, or give --duplex short or --duplex long for a printer that prints both sides</source>
        <translation>der manuelle Duplexdruck fragt an einem Terminal, wenn der bedruckte Stapel wieder im Drucker liegt, und die Standardeingabe ist keines; starten Sie ihn in einem Terminal, oder geben Sie --duplex short oder --duplex long für einen Drucker an, der beidseitig druckt</translation>
    </message>
    <message>
        <source>the default printer</source>
        <translation>den Standarddrucker</translation>
    </message>
    <message>
        <source>FRONT</source>
        <translation>VORDERSEITE</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>RÜCKSEITE</translation>
    </message>
    <message>
        <source>Duplex test sheet of lagomat-impose. Print it as the sheets will be printed, at actual size; lagomat-impose --test-sheet --print sends it set right. The arrow marks the head of this side.</source>
        <translation>Duplex-Testbogen von lagomat-impose. Drucken Sie ihn so, wie die Bogen gedruckt werden, in Originalgröße; lagomat-impose --test-sheet --print sendet ihn richtig eingestellt. Der Pfeil zeigt den Kopf dieser Seite.</translation>
    </message>
    <message>
        <source>On a printer that prints both sides: print pages 1 and 2 on the two sides of one sheet, then turn the sheet over like the page of a book, about its left or right edge, and read the back: the words that stand upright say which option to use.</source>
        <translation>An einem Drucker, der beidseitig druckt: die Seiten 1 und 2 auf die beiden Seiten eines Bogens drucken, dann den Bogen wie eine Buchseite um seine linke oder rechte Kante wenden und die Rückseite lesen: die Worte, die aufrecht stehen, sagen, welche Option zu wählen ist.</translation>
    </message>
    <message>
        <source>By hand: print page 1 only. If this side lay face up in the output tray, the printer delivers face up, else face down. Take the sheet from the output tray into the paper tray with the same side up, not turned over, the same edge leading (the arrow tells the edges apart), and print page 2. If page 2 came out on this side too, read its upright words here.</source>
        <translation>Manueller Duplexdruck: nur Seite 1 drucken. Lag diese Seite im Ausgabefach oben, gibt der Drucker mit der Schrift nach oben aus, sonst mit der Schrift nach unten. Den Bogen aus dem Ausgabefach ins Papierfach legen, dieselbe Seite oben, ungewendet, dieselbe Kante voran (der Pfeil unterscheidet die Kanten), und Seite 2 drucken. Kam Seite 2 auch auf diese Bogenseite, lesen Sie hier ihre aufrechten Worte.</translation>
    </message>
    <message>
        <source>Printed on both sides: the printer flips on the short edge. Give --duplex short (the default).</source>
        <translation>Beidseitig gedruckt: der Drucker wendet an der kurzen Kante. Geben Sie --duplex short (die Vorgabe).</translation>
    </message>
    <message>
        <source>By hand, on the other side: put printed stacks back as they lay, not turned over. Give --duplex manual without --reverse-backs.</source>
        <translation>Manuell, auf der anderen Seite: bedruckte Stapel so zurücklegen, wie sie lagen, ungewendet. Geben Sie --duplex manual ohne --reverse-backs.</translation>
    </message>
    <message>
        <source>By hand, on the side of FRONT: put printed stacks back turned over and give --duplex manual --reverse-backs; print this sheet that way once more to see the back stand upright.</source>
        <translation>Manuell, auf derselben Bogenseite wie VORDERSEITE: bedruckte Stapel gewendet zurücklegen und --duplex manual --reverse-backs geben; diesen Bogen einmal so drucken, um die Rückseite aufrecht zu sehen.</translation>
    </message>
    <message>
        <source>Printed on both sides: the printer flips on the long edge. Give --duplex long.</source>
        <translation>Beidseitig gedruckt: der Drucker wendet an der langen Kante. Geben Sie --duplex long.</translation>
    </message>
    <message>
        <source>By hand, on the other side: put printed stacks back as they lay, not turned over, but end for end, the other edge first. Give --duplex manual without --reverse-backs.</source>
        <translation>Manuell, auf der anderen Seite: bedruckte Stapel so zurücklegen, wie sie lagen, ungewendet, aber umgedreht, die andere Kante voran. Geben Sie --duplex manual ohne --reverse-backs.</translation>
    </message>
    <message>
        <source>wrote %1: the duplex test sheet, 2 sides on %2</source>
        <translation>%1 geschrieben: der Duplex-Testbogen, 2 Bogenseiten auf %2</translation>
    </message>
    <message>
        <source>print both pages as the sheets will be printed, at actual size, and read the sheet</source>
        <translation>beide Seiten so drucken, wie die Bogen gedruckt werden, in Originalgröße, und den Bogen lesen</translation>
    </message>
    <message>
        <source>sent the duplex test sheet on %1 to %2 as job %3, both sides; turn it over like a book page and read its back</source>
        <translation>der Duplex-Testbogen auf %1 wurde an %2 gesendet als Auftrag %3, beidseitig; wenden Sie ihn wie eine Buchseite und lesen Sie seine Rückseite</translation>
    </message>
    <message>
        <source>sent the duplex test sheet on %1 to %2 by hand, as jobs %3 and %4; read its upright words</source>
        <translation>der Duplex-Testbogen auf %1 wurde manuell an %2 gesendet, als Aufträge %3 und %4; lesen Sie seine aufrechten Worte</translation>
    </message>
    <message>
        <source>no printer is set up</source>
        <translation>es ist kein Drucker eingerichtet</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (Standard)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; did you mean --%2?</source>
        <translation>unbekannte Option &apos;%1&apos;; meinten Sie --%2?</translation>
    </message>
    <message>
        <source>the PDF comes from standard input, so name the output with -o FILE, or -o - for standard output</source>
        <translation>das PDF kommt aus der Standardeingabe, nennen Sie die Ausgabe also mit -o DATEI, oder -o - für die Standardausgabe</translation>
    </message>
    <message>
        <source>the output name is empty</source>
        <translation>der Ausgabename ist leer</translation>
    </message>
    <message>
        <source>--split writes a file a block, which cannot all go to standard output; name them with -o FILE</source>
        <translation>--split schreibt eine Datei je Lage, die nicht alle auf die Standardausgabe gehen können; nennen Sie sie mit -o DATEI</translation>
    </message>
    <message>
        <source>--copies takes a whole number from 1 to %1</source>
        <translation>--copies nimmt eine ganze Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>--copies goes with --print</source>
        <translation>--copies gehört zu --print</translation>
    </message>
    <message>
        <source>by hand, the stack of one copy goes back for its backs; print more copies one run after another, or give --duplex short or --duplex long with --copies</source>
        <translation>beim manuellen Duplexdruck kommt der Stapel eines Exemplars für seine Rückseiten zurück; drucken Sie weitere Exemplare nacheinander, oder geben Sie --duplex short oder --duplex long mit --copies an</translation>
    </message>
    <message>
        <source>--split writes a file a block for printing one at a time; --print sends the whole document, so give one of them</source>
        <translation>--split schreibt eine Datei je Lage, um sie einzeln zu drucken; --print sendet das ganze Dokument, geben Sie also eines von beiden an</translation>
    </message>
    <message>
        <source>--print sends the sheets to the printer; with -o - they would go to standard output as well, so give one of them</source>
        <translation>--print sendet die Bogen an den Drucker; mit -o - gingen sie auch auf die Standardausgabe, geben Sie also eines von beiden an</translation>
    </message>
    <message>
        <source>--report prints the plan and writes no PDF, so %1 means nothing with it</source>
        <translation>--report gibt den Plan aus und schreibt kein PDF, %1 bedeutet damit also nichts</translation>
    </message>
    <message>
        <source>--test-sheet writes a sheet of its own and takes no PDF</source>
        <translation>--test-sheet schreibt einen eigenen Bogen und nimmt kein PDF</translation>
    </message>
    <message>
        <source>--test-sheet goes to -o FILE or to --print</source>
        <translation>--test-sheet geht an -o DATEI oder an --print</translation>
    </message>
    <message>
        <source>--print sends the sheet to the printer; with -o - it would go to standard output as well, so give one of them</source>
        <translation>--print sendet den Bogen an den Drucker; mit -o - ginge er auch auf die Standardausgabe, geben Sie also eines von beiden an</translation>
    </message>
    <message>
        <source>--print= names no printer; give --print alone for the default one</source>
        <translation>--print= nennt keinen Drucker; geben Sie --print allein für den Standarddrucker an</translation>
    </message>
    <message>
        <source>--list-printers lists the printers and takes no PDF</source>
        <translation>--list-printers listet die Drucker auf und nimmt kein PDF</translation>
    </message>
    <message>
        <source>no input PDF given</source>
        <translation>kein Eingabe-PDF angegeben</translation>
    </message>
    <message>
        <source>one input PDF at a time</source>
        <translation>ein Eingabe-PDF auf einmal</translation>
    </message>
    <message>
        <source>; the jobs before it (%1 to %2) were sent</source>
        <translation>; die Aufträge davor (%1 bis %2) wurden gesendet</translation>
    </message>
    <message>
        <source>duplex test sheet</source>
        <translation>Duplex-Testbogen</translation>
    </message>
    <message>
        <source>1 sheet</source>
        <translation>1 Bogen</translation>
    </message>
    <message>
        <source>%1 sheets</source>
        <translation>%1 Bogen</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 Seite</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>1 block of %1</source>
        <translation>1 Lage zu %1</translation>
    </message>
    <message>
        <source>%1 blocks of %2</source>
        <translation>%1 Lagen zu %2</translation>
    </message>
    <message>
        <source> and a last one of %1</source>
        <translation> und eine letzte zu %1</translation>
    </message>
    <message>
        <source> and one of %1 second to last</source>
        <translation> und eine zu %1 als vorletzte</translation>
    </message>
    <message>
        <source> and one of %1 first</source>
        <translation> und eine zu %1 als erste</translation>
    </message>
    <message>
        <source>, the last with %1 blank</source>
        <translation>, die letzte mit %1 leer</translation>
    </message>
    <message>
        <source>%1 listed</source>
        <translation>%1 aufgelistet</translation>
    </message>
    <message>
        <source>%1 and %2 at each end, %3 planned</source>
        <translation>%1 und %2 an jedem Ende, %3 geplant</translation>
    </message>
    <message>
        <source>a flyleaf</source>
        <translation>ein Leerblatt</translation>
    </message>
    <message>
        <source>%1 flyleaves</source>
        <translation>%1 Leerblätter</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4 in all</source>
        <translation>%1: %2, %3, %4 insgesamt</translation>
    </message>
    <message>
        <source>the bottom edge up onto the top edge</source>
        <translation>die untere Kante auf die obere legen</translation>
    </message>
    <message>
        <source>the left edge over onto the right edge</source>
        <translation>die linke Kante auf die rechte legen</translation>
    </message>
    <message>
        <source>the right edge over onto the left edge</source>
        <translation>die rechte Kante auf die linke legen</translation>
    </message>
    <message>
        <source>the top edge down onto the bottom edge</source>
        <translation>die obere Kante auf die untere legen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>on the right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>at the head</source>
        <translation>am Kopf</translation>
    </message>
    <message>
        <source>on the left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>fold each sheet in the middle, its front outside, and nest a block&apos;s sheets, the first outside</source>
        <translation>jeden Bogen in der Mitte falzen, die Vorderseite außen, und die Bogen einer Lage ineinanderlegen, den ersten außen</translation>
    </message>
    <message>
        <source>fold each sheet in the middle, its front outside: face down, %1; nest a block&apos;s sheets, the first outside, the spine %2</source>
        <translation>jeden Bogen in der Mitte falzen, die Vorderseite außen: mit der Vorderseite nach unten %1; die Bogen einer Lage ineinanderlegen, den ersten außen, der Rücken %2</translation>
    </message>
    <message>
        <source>the spine</source>
        <translation>der Rückenfalz</translation>
    </message>
    <message>
        <source>the side fold</source>
        <translation>der Seitenfalz</translation>
    </message>
    <message>
        <source>the head fold</source>
        <translation>der Kopffalz</translation>
    </message>
    <message>
        <source>the foot fold</source>
        <translation>der Fußfalz</translation>
    </message>
    <message>
        <source>the fore-edge fold</source>
        <translation>der Falz am Vorderschnitt</translation>
    </message>
    <message>
        <source>%1, then %2</source>
        <translation>%1, dann %2</translation>
    </message>
    <message>
        <source>cut the side fold open</source>
        <translation>den Seitenfalz aufschneiden</translation>
    </message>
    <message>
        <source>cut the head fold open</source>
        <translation>den Kopffalz aufschneiden</translation>
    </message>
    <message>
        <source>cut the side and foot folds open</source>
        <translation>Seiten- und Fußfalz aufschneiden</translation>
    </message>
    <message>
        <source>cut the head and fore-edge folds open</source>
        <translation>Kopffalz und Falz am Vorderschnitt aufschneiden</translation>
    </message>
    <message>
        <source>lay each sheet face down, turned as the first, whose page 1 lies underneath with its head away from you, and bring %1, creasing each fold; set the folded sheets one inside the other, the first outside; page 1 now lies on top and the spine %2; %3</source>
        <translation>jeden Bogen mit der Vorderseite nach unten hinlegen, so wie den ersten, bei dem Seite 1 unten liegt, ihr Kopf von Ihnen weg; %1 und jeden Falz scharf streichen; die gefalzten Bogen ineinanderstecken, den ersten außen; Seite 1 liegt nun oben und der Rücken %2; %3</translation>
    </message>
    <message>
        <source>lay each block face down, as a face-down output tray delivers it: its first sheet at the bottom, page 1 underneath with its head away from you, every sheet turned as the first; bring %1, creasing each fold; page 1 now lies on top and the spine %2; %3</source>
        <translation>jede Lage mit den Vorderseiten nach unten hinlegen, wie ein Ausgabefach mit der Schrift nach unten sie liefert: der erste Bogen zuunterst, Seite 1 unten, ihr Kopf von Ihnen weg, jeder Bogen so gelegt wie der erste; %1 und jeden Falz scharf streichen; Seite 1 liegt nun oben und der Rücken %2; %3</translation>
    </message>
    <message>
        <source>fold with the grain: long-grain paper, its grain along the sheet&apos;s long edge (%1 mm), parallel to the spine</source>
        <translation>mit der Laufrichtung falzen: Papier in Schmalbahn, die Laufrichtung entlang der langen Kante des Bogens (%1 mm), parallel zum Rücken</translation>
    </message>
    <message>
        <source>fold with the grain: short-grain paper, its grain along the sheet&apos;s short edge (%1 mm), parallel to the spine</source>
        <translation>mit der Laufrichtung falzen: Papier in Breitbahn, die Laufrichtung entlang der kurzen Kante des Bogens (%1 mm), parallel zum Rücken</translation>
    </message>
    <message>
        <source>%1 sides</source>
        <translation>%1 Bogenseiten</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>wrote %1: %2 on %3, %4</source>
        <translation>%1 geschrieben: %2 auf %3, %4</translation>
    </message>
    <message>
        <source>wrote %1 files, one a block, %2 to %3: %4 on %5, %6</source>
        <translation>%1 Dateien geschrieben, eine je Lage, %2 bis %3: %4 auf %5, %6</translation>
    </message>
    <message>
        <source>the pages print at %1% of their size, %2</source>
        <translation>die Seiten werden mit %1% ihrer Größe gedruckt, %2</translation>
    </message>
    <message>
        <source>the pages print at %1% to %2% of their size, the smallest %3</source>
        <translation>die Seiten werden mit %1% bis %2% ihrer Größe gedruckt, die kleinste %3</translation>
    </message>
    <message>
        <source>the sheets are larger than A4 and Letter; to print on either, give --paper a4 or --paper letter,
which shrinks the pages onto it</source>
        <translation>die Bogen sind größer als A4 und Letter; um auf eines davon zu drucken, geben Sie --paper a4
oder --paper letter an, was die Seiten darauf verkleinert</translation>
    </message>
    <message>
        <source>the sheets are no common paper size; to print on A4 or Letter, give --paper a4 or
--paper letter, which fits the pages onto it</source>
        <translation>die Bogen haben kein übliches Papierformat; um auf A4 oder Letter zu drucken, geben Sie
--paper a4 oder --paper letter an, was die Seiten darauf einpasst</translation>
    </message>
    <message>
        <source>print both sides, flip on the short edge, at actual size (no fit to page)</source>
        <translation>beidseitig drucken, an der kurzen Kante wenden, in Originalgröße (nicht an die Seite anpassen)</translation>
    </message>
    <message>
        <source>print both sides, flip on the long edge, at actual size (no fit to page)</source>
        <translation>beidseitig drucken, an der langen Kante wenden, in Originalgröße (nicht an die Seite anpassen)</translation>
    </message>
    <message>
        <source>print one side at a time, at actual size (no fit to page), a block at a time: its fronts,
then, with the printed stack put back as the duplex test sheet (--test-sheet) showed, its backs.</source>
        <translation>einseitig drucken, in Originalgröße (nicht an die Seite anpassen), Lage für Lage: ihre Vorderseiten,
dann, mit dem bedruckten Stapel so zurückgelegt, wie der Duplex-Testbogen (--test-sheet) es zeigte, ihre Rückseiten.</translation>
    </message>
    <message>
        <source>The backs come outermost first, for a stack put back turned over, so that the sheet
printed first goes in first; a stack put back as it lay, not turned over, needs them
without --reverse-backs.</source>
        <translation>Die Rückseiten kommen von außen nach innen, für einen gewendet zurückgelegten Stapel, sodass der
zuerst bedruckte Bogen zuerst einläuft; ein ungewendet zurückgelegter Stapel braucht sie
ohne --reverse-backs.</translation>
    </message>
    <message>
        <source>The backs come innermost first, for a stack put back as it lay, not turned over, so
that the sheet printed last goes in first; a stack that must go back turned over needs
--reverse-backs.</source>
        <translation>Die Rückseiten kommen von innen nach außen, für einen ungewendet zurückgelegten Stapel, sodass
der zuletzt bedruckte Bogen zuerst einläuft; ein Stapel, der gewendet zurück muss, braucht
--reverse-backs.</translation>
    </message>
    <message>
        <source>  block %1: front %2, then back %3 of the output</source>
        <translation>  Lage %1: Vorderseite %2, dann Rückseite %3 der Ausgabe</translation>
    </message>
    <message>
        <source>  block %1: fronts %2, then backs %3 of the output</source>
        <translation>  Lage %1: Vorderseiten %2, dann Rückseiten %3 der Ausgabe</translation>
    </message>
    <message>
        <source>  block %1 fronts: %2</source>
        <translation>  Lage %1 Vorderseiten: %2</translation>
    </message>
    <message>
        <source>  block %1 backs:  %2</source>
        <translation>  Lage %1 Rückseiten:   %2</translation>
    </message>
    <message>
        <source>, %1 copies</source>
        <translation>, %1 Exemplare</translation>
    </message>
    <message>
        <source>wrote %1 as well</source>
        <translation>auch %1 geschrieben</translation>
    </message>
    <message>
        <source>sent %1 sides on %2 to %3 as job %4, both sides, flipped on the long edge, at actual size</source>
        <translation>%1 Bogenseiten auf %2 an %3 gesendet als Auftrag %4, beidseitig, an der langen Kante gewendet, in Originalgröße</translation>
    </message>
    <message>
        <source>sent %1 sides on %2 to %3 as job %4, both sides, flipped on the short edge, at actual size</source>
        <translation>%1 Bogenseiten auf %2 an %3 gesendet als Auftrag %4, beidseitig, an der kurzen Kante gewendet, in Originalgröße</translation>
    </message>
    <message>
        <source>load 1 sheet (%1) into the paper tray; each block&apos;s fronts print first, then a question before its backs</source>
        <translation>1 Bogen (%1) ins Papierfach legen; die Vorderseiten jeder Lage werden zuerst gedruckt, dann kommt eine Frage vor ihren Rückseiten</translation>
    </message>
    <message>
        <source>load %1 sheets (%2) into the paper tray; each block&apos;s fronts print first, then a question before its backs</source>
        <translation>%1 Bogen (%2) ins Papierfach legen; die Vorderseiten jeder Lage werden zuerst gedruckt, dann kommt eine Frage vor ihren Rückseiten</translation>
    </message>
    <message>
        <source>sent %1 sides on %2 to %3 by hand, as jobs %4 to %5, each block&apos;s fronts, then its backs, one side at a time, at actual size</source>
        <translation>%1 Bogenseiten auf %2 manuell an %3 gesendet, als Aufträge %4 bis %5, je Lage die Vorderseiten, dann die Rückseiten, einseitig, in Originalgröße</translation>
    </message>
    <message>
        <source>--bleed is for --page-box trim: the bleed is what a page draws beyond its trim box</source>
        <translation>--bleed gehört zu --page-box trim: der Anschnitt ist, was eine Seite jenseits ihres Trim-Rahmens zeichnet</translation>
    </message>
    <message>
        <source>1 page has no %1 box of its own; it is placed by its crop box, as the PDF rule says</source>
        <translation>1 Seite hat keinen eigenen %1-Rahmen; sie wird nach ihrem Crop-Rahmen gesetzt, wie die PDF-Regel es sagt</translation>
    </message>
    <message>
        <source>%1 pages have no %2 box of their own; they are placed by their crop box, as the PDF rule says</source>
        <translation>%1 Seiten haben keinen eigenen %2-Rahmen; sie werden nach ihrem Crop-Rahmen gesetzt, wie die PDF-Regel es sagt</translation>
    </message>
    <message>
        <source>each page&apos;s bleed, up to %1 mm beyond its trim box, is printed at head, tail and fore-edge</source>
        <translation>der Anschnitt jeder Seite, bis zu %1 mm jenseits ihres Trim-Rahmens, wird an Kopf, Fuß und Vorderschnitt gedruckt</translation>
    </message>
    <message>
        <source>once the block is sewn, trim %1 mm off the head, the tail and the fore-edge</source>
        <translation>ist der Block geheftet, %1 mm an Kopf, Fuß und Vorderschnitt abschneiden</translation>
    </message>
    <message>
        <source>--back-shift takes millimetres across and down, each from %1 to %2, such as 1.5,-0.5</source>
        <translation>--back-shift nimmt Millimeter quer und nach unten, je von %1 bis %2, etwa 1.5,-0.5</translation>
    </message>
    <message>
        <source>The scales: hold the printed sheet against the light, this side towards you, the arrow up. Where the back&apos;s two lines cross the scales is how far the printer prints the back off this side, in mm; give the numbers as --back-shift ACROSS,DOWN and every back moves back into place. Print the sheet on the paper the book&apos;s sheets use, turned as they are.</source>
        <translation>Die Skalen: den bedruckten Bogen gegen das Licht halten, diese Seite zu sich, den Pfeil oben. Wo die beiden Linien der Rückseite die Skalen kreuzen, so weit druckt der Drucker die Rückseite gegen diese Seite versetzt, in mm; die Zahlen als --back-shift QUER,UNTEN angeben, und jede Rückseite rückt an ihren Platz. Den Bogen auf dem Papier der Bogen des Buchs drucken, so gedreht wie sie.</translation>
    </message>
    <message>
        <source>back to the right, mm</source>
        <translation>Rückseite nach rechts, mm</translation>
    </message>
    <message>
        <source>back lower, mm</source>
        <translation>Rückseite nach unten, mm</translation>
    </message>
    <message>
        <source>--test-sheet takes --paper, --fold, --spine, --duplex, -o, --print and --copies; --%1 is for imposing</source>
        <translation>--test-sheet nimmt --paper, --fold, --spine, --duplex, -o, --print und --copies; --%1 ist zum Ausschießen</translation>
    </message>
    <message>
        <source>once the block is sewn, trim %1 mm off the head and the tail, and the fore-edge flush with the outermost sheet: the creep took all of its allowance there</source>
        <translation>ist der Block geheftet, %1 mm an Kopf und Fuß abschneiden und den Vorderschnitt bündig mit dem äußeren Bogen: der Verdrängungsausgleich hat dort die ganze Zugabe genommen</translation>
    </message>
    <message>
        <source>once the block is sewn, trim %1 mm off the head and the tail and %2 mm off the fore-edge, measured on the outermost sheet: the creep took %3 mm of its allowance there</source>
        <translation>ist der Block geheftet, %1 mm an Kopf und Fuß und %2 mm am Vorderschnitt abschneiden, gemessen am äußeren Bogen: der Verdrängungsausgleich hat dort %3 mm der Zugabe genommen</translation>
    </message>
    <message>
        <source>stack each block&apos;s sheets fronts up, the first on top, page 1 at the top right, and cut the stack once through its middle, from head to foot</source>
        <translation>die Bogen jeder Lage mit den Vorderseiten nach oben stapeln, den ersten oben, Seite 1 oben rechts, und den Stapel einmal durch die Mitte schneiden, vom Kopf zum Fuß</translation>
    </message>
    <message>
        <source>lay the left-hand half under the right-hand one: the leaves lie in reading order, page 1 on top, to be bound on the right</source>
        <translation>die linke Hälfte unter die rechte legen: die Blätter liegen in Lesefolge, Seite 1 oben, zum Binden am rechten Rand</translation>
    </message>
    <message>
        <source>stack each block&apos;s sheets fronts up, the first on top, page 1 in the upper half, and cut the stack once through its middle, from side to side</source>
        <translation>die Bogen jeder Lage mit den Vorderseiten nach oben stapeln, den ersten oben, Seite 1 in der oberen Hälfte, und den Stapel einmal durch die Mitte schneiden, von Seite zu Seite</translation>
    </message>
    <message>
        <source>lay the lower half under the upper one: the leaves lie in reading order, page 1 on top, to be bound at the head</source>
        <translation>die untere Hälfte unter die obere legen: die Blätter liegen in Lesefolge, Seite 1 oben, zum Binden am Kopf</translation>
    </message>
    <message>
        <source>stack each block&apos;s sheets fronts up, the first on top, page 1 at the top left, and cut the stack once through its middle, from head to foot</source>
        <translation>die Bogen jeder Lage mit den Vorderseiten nach oben stapeln, den ersten oben, Seite 1 oben links, und den Stapel einmal durch die Mitte schneiden, vom Kopf zum Fuß</translation>
    </message>
    <message>
        <source>lay the right-hand half under the left-hand one: the leaves lie in reading order, page 1 on top, to be bound on the left</source>
        <translation>die rechte Hälfte unter die linke legen: die Blätter liegen in Lesefolge, Seite 1 oben, zum Binden am linken Rand</translation>
    </message>
    <message>
        <source>bind with the grain: long-grain paper, its grain along the sheet&apos;s long edge (%1 mm), parallel to the spine</source>
        <translation>mit der Laufrichtung binden: Papier in Schmalbahn, die Laufrichtung entlang der langen Kante des Bogens (%1 mm), parallel zum Rücken</translation>
    </message>
    <message>
        <source>bind with the grain: short-grain paper, its grain along the sheet&apos;s short edge (%1 mm), parallel to the spine</source>
        <translation>mit der Laufrichtung binden: Papier in Breitbahn, die Laufrichtung entlang der kurzen Kante des Bogens (%1 mm), parallel zum Rücken</translation>
    </message>
    <message>
        <source>--sewing marks the spines of folded sections, or the stab holes of --fold stab; single leaves (--fold leaves) are glued, and a zine has no sewing</source>
        <translation>--sewing markiert die Rücken gefalzter Lagen oder die Stichlöcher von --fold stab; Einzelblätter (--fold leaves) werden geklebt, und ein Zine wird nicht geheftet</translation>
    </message>
    <message>
        <source>--collation marks the spines of folded sections; single leaves, stab-bound leaves and zines have none</source>
        <translation>--collation markiert die Rücken gefalzter Lagen; Einzelblätter, japanisch gebundene Blätter und Zines haben keine</translation>
    </message>
    <message>
        <source>%1 is for sheets printed on both sides; --fold stab and --fold zine print on one side only</source>
        <translation>%1 gilt für beidseitig bedruckte Bogen; --fold stab und --fold zine drucken nur einseitig</translation>
    </message>
    <message>
        <source>--trim leaves room to cut head, tail and fore-edge once bound; the fore-edges of --fold stab and --fold zine are folds and stay uncut</source>
        <translation>--trim lässt Raum, um Kopf, Fuß und Vorderschnitt nach dem Binden zu beschneiden; die Vorderschnitte von --fold stab und --fold zine sind Falze und bleiben unbeschnitten</translation>
    </message>
    <message>
        <source>--stab-margin places the stab holes of --fold stab</source>
        <translation>--stab-margin setzt die Stichlöcher von --fold stab</translation>
    </message>
    <message>
        <source>fold each sheet in the middle with its print outside, the left-hand page behind the right-hand one: the fold is the fore-edge, on the left</source>
        <translation>jeden Bogen in der Mitte falzen, den Druck außen, die linke Seite hinter die rechte: der Falz ist der Vorderschnitt, links</translation>
    </message>
    <message>
        <source>stack the folded sheets in the order printed, the first on top: page 1 lies on top and the open edges form the spine, on the right</source>
        <translation>die gefalzten Bogen in Druckfolge stapeln, den ersten oben: Seite 1 liegt oben, und die offenen Kanten bilden den Rücken, rechts</translation>
    </message>
    <message>
        <source>fold each sheet in the middle with its print outside, the lower page behind the upper one: the fold is the foot</source>
        <translation>jeden Bogen in der Mitte falzen, den Druck außen, die untere Seite hinter die obere: der Falz ist der Fuß</translation>
    </message>
    <message>
        <source>stack the folded sheets in the order printed, the first on top: page 1 lies on top and the open edges form the spine, at the head</source>
        <translation>die gefalzten Bogen in Druckfolge stapeln, den ersten oben: Seite 1 liegt oben, und die offenen Kanten bilden den Rücken, am Kopf</translation>
    </message>
    <message>
        <source>fold each sheet in the middle with its print outside, the right-hand page behind the left-hand one: the fold is the fore-edge, on the right</source>
        <translation>jeden Bogen in der Mitte falzen, den Druck außen, die rechte Seite hinter die linke: der Falz ist der Vorderschnitt, rechts</translation>
    </message>
    <message>
        <source>stack the folded sheets in the order printed, the first on top: page 1 lies on top and the open edges form the spine, on the left</source>
        <translation>die gefalzten Bogen in Druckfolge stapeln, den ersten oben: Seite 1 liegt oben, und die offenen Kanten bilden den Rücken, links</translation>
    </message>
    <message>
        <source>pierce the whole book at the %1 stab holes marked on the first leaf, %2 mm from the spine&apos;s edge, and sew through them</source>
        <translation>das ganze Buch an den %1 Stichlöchern durchstechen, die auf dem ersten Blatt %2 mm von der Rückenkante markiert sind, und durch sie heften</translation>
    </message>
    <message>
        <source>the spine on the right</source>
        <translation>der Rücken rechts</translation>
    </message>
    <message>
        <source>the spine at the head</source>
        <translation>der Rücken am Kopf</translation>
    </message>
    <message>
        <source>the spine on the left</source>
        <translation>der Rücken links</translation>
    </message>
    <message>
        <source>crease each sheet where its pages meet: three creases across its length and one along it, in the middle</source>
        <translation>jeden Bogen dort vorfalzen, wo seine Seiten aneinanderstoßen: drei Falzlinien quer zur Länge und eine längs, in der Mitte</translation>
    </message>
    <message>
        <source>fold it in half across its length, print inside, and cut along the middle crease from the fold to the next crease: between the middle pages only</source>
        <translation>ihn quer zur Länge in der Hälfte falten, den Druck innen, und längs der mittleren Falzlinie vom Falz bis zur nächsten Falzlinie einschneiden: nur zwischen den mittleren Seiten</translation>
    </message>
    <message>
        <source>open it, fold it in half along its length with its print outside and push its ends together: the slit opens, and the pages close into a booklet of 8, page 1 on the cover, %1</source>
        <translation>ihn öffnen, der Länge nach in der Hälfte falten, den Druck außen, und die Enden zusammenschieben: der Schlitz öffnet sich, und die Seiten schließen sich zu einem Heft von 8 Seiten, Seite 1 auf dem Umschlag, %1</translation>
    </message>
    <message>
        <source>print on one side only, at actual size (no fit to page)</source>
        <translation>nur einseitig drucken, in Originalgröße (nicht an die Seite anpassen)</translation>
    </message>
    <message>
        <source>sent %1 sides on %2 to %3 as job %4, one side only, at actual size</source>
        <translation>%1 Bogenseiten auf %2 an %3 gesendet als Auftrag %4, einseitig, in Originalgröße</translation>
    </message>
    <message>
        <source>sewing margins of %1 mm leave no room along a spine %2 mm long; give a smaller --sewing-margin</source>
        <translation>Abstände Fitzbund–Kopf/Fuß von %1 mm lassen an einem %2 mm langen Rücken keinen Platz; geben Sie einen kleineren --sewing-margin an</translation>
    </message>
    <message>
        <source>--tapes is for sections sewn on tapes; the stab holes of --fold stab and single leaves take none</source>
        <translation>--tapes gilt für Lagen, die auf Bänder geheftet werden; die Stichlöcher von --fold stab und Einzelblätter haben keine</translation>
    </message>
    <message>
        <source>1 block leaves %1 of the %2 parts of every sheet blank;
fewer sheets a block (--max N) make more blocks</source>
        <translation>1 Lage lässt %1 der %2 Teile jedes Bogens leer;
weniger Bogen je Lage (--max N) ergeben mehr Lagen</translation>
    </message>
    <message>
        <source>%1 blocks leave %2 of the %3 parts of every sheet blank;
fewer sheets a block (--max N) make more blocks</source>
        <translation>%1 Lagen lassen %2 der %3 Teile jedes Bogens leer;
weniger Bogen je Lage (--max N) ergeben mehr Lagen</translation>
    </message>
    <message>
        <source>blocks %1–%2 of %3 fronts</source>
        <translation>Lagen %1–%2 von %3, Vorderseiten</translation>
    </message>
    <message>
        <source>blocks %1–%2 of %3 backs</source>
        <translation>Lagen %1–%2 von %3, Rückseiten</translation>
    </message>
    <message>
        <source>blocks %1–%2 of %3</source>
        <translation>Lagen %1–%2 von %3</translation>
    </message>
    <message>
        <source>%1: their fronts are printing (job %2). Once they are out, put the stack back in the printer as the test sheet showed, then press Enter for their backs (Ctrl+C stops here).</source>
        <translation>%1: ihre Vorderseiten werden gedruckt (Auftrag %2). Sobald sie heraus sind, legen Sie den Stapel so in den Drucker zurück, wie der Testbogen es gezeigt hat, dann drücken Sie die Eingabetaste für ihre Rückseiten (Strg+C bricht hier ab).</translation>
    </message>
    <message>
        <source>block %1</source>
        <translation>Lage %1</translation>
    </message>
    <message>
        <source>blocks %1–%2</source>
        <translation>Lagen %1–%2</translation>
    </message>
    <message>
        <source>%1: their backs are printing (job %2). Once the sheets are out, take them away to be cut, then press Enter for the fronts of %3 (Ctrl+C stops here).</source>
        <translation>%1: ihre Rückseiten werden gedruckt (Auftrag %2). Sobald die Bogen heraus sind, nehmen Sie sie zum Schneiden weg, dann drücken Sie die Eingabetaste für die Vorderseiten von %3 (Strg+C bricht hier ab).</translation>
    </message>
    <message>
        <source>%1: %2, %3, printed %4 blocks a sheet on %5</source>
        <translation>%1: %2, %3, gedruckt zu %4 Lagen je Bogen auf %5</translation>
    </message>
    <message>
        <source>blocks 1 and 2</source>
        <translation>Lagen 1 und 2</translation>
    </message>
    <message>
        <source>blocks 1 to %1</source>
        <translation>Lagen 1 bis %1</translation>
    </message>
    <message>
        <source>cut the printed sheets, kept in the order printed, into their %1 parts side by side at the cut marks: from the left, the parts are the next %1 blocks in turn, %2 on the first sheets, each part-stack a block</source>
        <translation>die gedruckten Bogen, in Druckfolge gehalten, an den Schneidmarken in ihre %1 Teile nebeneinander schneiden: von links sind die Teile der Reihe nach die nächsten %1 Lagen, %2 auf den ersten Bogen, jeder Teilstapel eine Lage</translation>
    </message>
    <message>
        <source>cut the printed sheets, kept in the order printed, into their %1 parts one above the other at the cut marks: from the top, the parts are the next %1 blocks in turn, %2 on the first sheets, each part-stack a block</source>
        <translation>die gedruckten Bogen, in Druckfolge gehalten, an den Schneidmarken in ihre %1 Teile übereinander schneiden: von oben sind die Teile der Reihe nach die nächsten %1 Lagen, %2 auf den ersten Bogen, jeder Teilstapel eine Lage</translation>
    </message>
    <message>
        <source>a part with nothing printed on it belongs to no block: put it aside</source>
        <translation>ein Teil, auf dem nichts gedruckt ist, gehört zu keiner Lage: beiseitelegen</translation>
    </message>
    <message>
        <source>each part cut from it has the grain along its long edge (%1 mm)</source>
        <translation>jeder daraus geschnittene Teil hat die Laufrichtung entlang seiner langen Kante (%1 mm)</translation>
    </message>
    <message>
        <source>each part cut from it has the grain along its short edge (%1 mm)</source>
        <translation>jeder daraus geschnittene Teil hat die Laufrichtung entlang seiner kurzen Kante (%1 mm)</translation>
    </message>
    <message>
        <source>  %1: front %2, then back %3 of the output</source>
        <translation>  %1: Vorderseite %2, dann Rückseite %3 der Ausgabe</translation>
    </message>
    <message>
        <source>  %1: fronts %2, then backs %3 of the output</source>
        <translation>  %1: Vorderseiten %2, dann Rückseiten %3 der Ausgabe</translation>
    </message>
    <message>
        <source>  %1 fronts: %2</source>
        <translation>  %1 Vorderseiten: %2</translation>
    </message>
    <message>
        <source>  %1 backs:  %2</source>
        <translation>  %1 Rückseiten:   %2</translation>
    </message>
    <message>
        <source>wrote %1 files, one for each %2 blocks printed together, %3 to %4: %5 on %6, %7</source>
        <translation>%1 Dateien geschrieben, eine für je %2 zusammen gedruckte Lagen, %3 bis %4: %5 auf %6, %7</translation>
    </message>
    <message>
        <source>print one side at a time, at actual size (no fit to page), the blocks that share their
sheets at a time: their fronts, then, with the printed stack put back as the duplex
test sheet (--test-sheet) showed, their backs.</source>
        <translation>einseitig drucken, in Originalgröße (nicht an die Seite anpassen), jeweils die Lagen,
die sich ihre Bogen teilen: ihre Vorderseiten, dann, mit dem bedruckten Stapel so
zurückgelegt, wie der Duplex-Testbogen (--test-sheet) es zeigte, ihre Rückseiten.</translation>
    </message>
    <message>
        <source>--creep moves the pages of folded sections; single leaves, stab-bound leaves and zines lie flat and do not creep</source>
        <translation>--creep verschiebt die Seiten gefalzter Lagen; Einzelblätter, japanisch gebundene Blätter und Zines liegen flach und verdrängen nicht</translation>
    </message>
    <message>
        <source>--swell is the thread in the fold of each sewn section; single leaves, stab-bound leaves and zines have none</source>
        <translation>--swell ist der Faden im Falz jeder gehefteten Lage; Einzelblätter, japanisch gebundene Blätter und Zines haben keinen</translation>
    </message>
    <message>
        <source>%1 needs the block&apos;s thickness for the spine: give --paper-thickness MM, or --block-thickness MM as measured</source>
        <translation>%1 braucht die Stärke des Buchblocks für den Rücken: geben Sie --paper-thickness MM an, oder gemessen --block-thickness MM</translation>
    </message>
    <message>
        <source>--cover-spine places a page on the spine of the cover; give --cover 1 or --cover 2 with it</source>
        <translation>--cover-spine setzt eine Seite auf den Rücken des Umschlags; geben Sie --cover 1 oder --cover 2 dazu an</translation>
    </message>
    <message>
        <source>%1 measures the case; give --case with it</source>
        <translation>%1 bemisst die Buchdecke; geben Sie --case dazu an</translation>
    </message>
    <message>
        <source>--cover-spine names page %1, past the end of %2, which has 1 page</source>
        <translation>--cover-spine nennt Seite %1, hinter dem Ende von %2, das 1 Seite hat</translation>
    </message>
    <message>
        <source>--cover-spine names page %1, past the end of %2, which has %3 pages</source>
        <translation>--cover-spine nennt Seite %1, hinter dem Ende von %2, das %3 Seiten hat</translation>
    </message>
    <message>
        <source>the cover takes all %1 pages of the book and leaves none for its blocks; give --cover 1, or a document with pages between its covers</source>
        <translation>der Umschlag nimmt alle %1 Seiten des Buchs und lässt seinen Lagen keine; geben Sie --cover 1 an, oder ein Dokument mit Seiten zwischen seinen Umschlagseiten</translation>
    </message>
    <message>
        <source>cover outside</source>
        <translation>Umschlag außen</translation>
    </message>
    <message>
        <source>cover inside</source>
        <translation>Umschlag innen</translation>
    </message>
    <message>
        <source>the cover&apos;s outside is printing (job %1). Once it is out, put it back in the printer as the test sheet showed, then press Enter for its inside (Ctrl+C stops here).</source>
        <translation>die Außenseite des Umschlags wird gedruckt (Auftrag %1). Sobald er ausgegeben ist, legen Sie ihn so in den Drucker zurück, wie der Testbogen es zeigte, und drücken Sie dann Enter für seine Innenseite (Strg+C bricht hier ab).</translation>
    </message>
    <message>
        <source>sent the cover on %1 as jobs %2 and %3, its outside, then its inside</source>
        <translation>den Umschlag auf %1 als Aufträge %2 und %3 gesendet, seine Außenseite, dann seine Innenseite</translation>
    </message>
    <message>
        <source>sent the cover on %1 as job %2, at actual size</source>
        <translation>den Umschlag auf %1 als Auftrag %2 gesendet, in Originalgröße</translation>
    </message>
    <message>
        <source>sent the case&apos;s cutting template on %1 as job %2, one side only, at actual size</source>
        <translation>die Zuschnittvorlage der Buchdecke auf %1 als Auftrag %2 gesendet, nur einseitig, in Originalgröße</translation>
    </message>
    <message>
        <source>back board</source>
        <translation>hinterer Deckel</translation>
    </message>
    <message>
        <source>front board</source>
        <translation>vorderer Deckel</translation>
    </message>
    <message>
        <source>spine strip</source>
        <translation>Rückeneinlage</translation>
    </message>
    <message>
        <source>covering material</source>
        <translation>Bezug</translation>
    </message>
    <message>
        <source>sheet %1 of %2: row %3, column %4</source>
        <translation>Bogen %1 von %2: Reihe %3, Spalte %4</translation>
    </message>
    <message>
        <source>%1, cover</source>
        <translation>%1, Umschlag</translation>
    </message>
    <message>
        <source>%1, case</source>
        <translation>%1, Buchdecke</translation>
    </message>
    <message>
        <source>%1 inside the cover</source>
        <translation>%1 im Umschlag</translation>
    </message>
    <message>
        <source>%1 (%2 x %3 in)</source>
        <translation>%1 (%2 x %3 Zoll)</translation>
    </message>
    <message>
        <source>the text block, along the spine and to the fore-edge: %1, %2 mm thick as measured</source>
        <translation>der Buchblock, entlang dem Rücken und bis zum Vorderschnitt: %1, %2 mm stark, gemessen</translation>
    </message>
    <message>
        <source>1 layer</source>
        <translation>1 Schicht</translation>
    </message>
    <message>
        <source>%1 layers</source>
        <translation>%1 Schichten</translation>
    </message>
    <message>
        <source>1 leaf</source>
        <translation>1 Blatt</translation>
    </message>
    <message>
        <source>%1 leaves</source>
        <translation>%1 Blätter</translation>
    </message>
    <message>
        <source>the text block, along the spine and to the fore-edge: %1, %2 mm thick: %3 of paper</source>
        <translation>der Buchblock, entlang dem Rücken und bis zum Vorderschnitt: %1, %2 mm stark: %3 Papier</translation>
    </message>
    <message>
        <source>the text block, along the spine and to the fore-edge: %1, %2 mm thick: %3 of paper and the thread of %4</source>
        <translation>der Buchblock, entlang dem Rücken und bis zum Vorderschnitt: %1, %2 mm stark: %3 Papier und der Faden von %4</translation>
    </message>
    <message>
        <source>1 sewn section</source>
        <translation>1 gehefteter Lage</translation>
    </message>
    <message>
        <source>%1 sewn sections</source>
        <translation>%1 gehefteten Lagen</translation>
    </message>
    <message>
        <source>a blank</source>
        <translation>eine leere Seite</translation>
    </message>
    <message>
        <source>%1 on the front, %2 on the back</source>
        <translation>%1 vorn, %2 hinten</translation>
    </message>
    <message>
        <source>%1, page %2 on the spine</source>
        <translation>%1, Seite %2 auf dem Rücken</translation>
    </message>
    <message>
        <source>%1, %2 and %3 inside</source>
        <translation>%1, %2 und %3 innen</translation>
    </message>
    <message>
        <source>on a sheet of its own, %1</source>
        <translation>auf einem eigenen Bogen, %1</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>auf %1</translation>
    </message>
    <message>
        <source>%1 with a spine of %2 mm</source>
        <translation>%1 mit einem Rücken von %2 mm</translation>
    </message>
    <message>
        <source>%1 (%2 with the bleed)</source>
        <translation>%1 (%2 mit dem Anschnitt)</translation>
    </message>
    <message>
        <source>the cover</source>
        <translation>der Umschlag</translation>
    </message>
    <message>
        <source>wrote %1: the cover, %2, %3; %4</source>
        <translation>%1 geschrieben: der Umschlag, %2, %3; %4</translation>
    </message>
    <message>
        <source>print the cover on one side, at actual size; cut it at the crop marks and fold it round the block at the fold marks</source>
        <translation>den Umschlag einseitig drucken, in Originalgröße; ihn an den Schneidmarken beschneiden und an den Falzmarken um den Buchblock falzen</translation>
    </message>
    <message>
        <source>print the cover&apos;s outside, then put it back as the test sheet showed for its inside, at actual size; cut it at the crop marks and fold it round the block at the fold marks</source>
        <translation>die Außenseite des Umschlags drucken, ihn dann so zurücklegen, wie der Testbogen es zeigte, für seine Innenseite, in Originalgröße; ihn an den Schneidmarken beschneiden und an den Falzmarken um den Buchblock falzen</translation>
    </message>
    <message>
        <source>print the cover on both sides, flipped on the short edge, at actual size; cut it at the crop marks and fold it round the block at the fold marks</source>
        <translation>den Umschlag beidseitig drucken, an der kurzen Kante wenden, in Originalgröße; ihn an den Schneidmarken beschneiden und an den Falzmarken um den Buchblock falzen</translation>
    </message>
    <message>
        <source>the case</source>
        <translation>die Buchdecke</translation>
    </message>
    <message>
        <source>wrote %1: the case&apos;s cutting template at actual size on 1 sheet (%2)</source>
        <translation>%1 geschrieben: die Zuschnittvorlage der Buchdecke in Originalgröße auf 1 Bogen (%2)</translation>
    </message>
    <message>
        <source>wrote %1: the case&apos;s cutting template at actual size on %2 sheets (%3), %4 across and %5 down, each overlapping the next by 10 mm: lay them so that their ringed crosses meet</source>
        <translation>%1 geschrieben: die Zuschnittvorlage der Buchdecke in Originalgröße auf %2 Bogen (%3), %4 nebeneinander und %5 untereinander, jeder 10 mm über dem nächsten: legen Sie sie so, dass ihre Passkreuze aufeinandertreffen</translation>
    </message>
    <message>
        <source>the boards, the block&apos;s width + the square - the joint by its height + 2 squares: 2 of %1, %2 mm thick</source>
        <translation>die Deckel, Breite des Buchblocks + Kante - Falz mal seine Höhe + 2 Kanten: 2 zu %1, %2 mm stark</translation>
    </message>
    <message>
        <source>the spine strip, the block&apos;s thickness + 2 boards: %1, with a joint of %2 mm to each board</source>
        <translation>die Rückeneinlage, Stärke des Buchblocks + 2 Deckel: %1, mit einem Falz von %2 mm zu jedem Deckel</translation>
    </message>
    <message>
        <source>the covering material: %1, turned in %2 mm over every edge</source>
        <translation>der Bezug: %1, %2 mm Einschlag über jede Kante</translation>
    </message>
    <message>
        <source>  cover outside: %1</source>
        <translation>  Umschlag außen: %1</translation>
    </message>
    <message>
        <source>  cover inside:  %1</source>
        <translation>  Umschlag innen: %1</translation>
    </message>
    <message>
        <source>%1 writes a file of its own beside the sheets, which cannot go to standard output or beside a device as well; name the sheets with -o FILE</source>
        <translation>%1 schreibt eine eigene Datei neben die Bogen, die weder auf die Standardausgabe noch neben ein Gerät gehen kann; benennen Sie die Bogen mit -o DATEI</translation>
    </message>
    <message>
        <source>an outline</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>named destinations, files or scripts</source>
        <translation>benannte Sprungziele, Dateien oder Skripte</translation>
    </message>
    <message>
        <source>named destinations</source>
        <translation>benannte Sprungziele</translation>
    </message>
    <message>
        <source>form fields</source>
        <translation>Formularfelder</translation>
    </message>
    <message>
        <source>metadata</source>
        <translation>Metadaten</translation>
    </message>
    <message>
        <source>a structure for screen readers</source>
        <translation>eine Struktur für Bildschirmleser</translation>
    </message>
    <message>
        <source>an action on opening</source>
        <translation>eine Aktion beim Öffnen</translation>
    </message>
    <message>
        <source>actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>page labels</source>
        <translation>Seitenbezeichnungen</translation>
    </message>
    <message>
        <source>layers</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <source>annotations</source>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <source>a thumbnail</source>
        <translation>ein Vorschaubild</translation>
    </message>
    <message>
        <source>a program&apos;s private data</source>
        <translation>private Daten eines Programms</translation>
    </message>
    <message>
        <source>article threads</source>
        <translation>Artikelfolgen</translation>
    </message>
    <message>
        <source>the sheets are written anew: %1</source>
        <translation>die Bögen werden neu geschrieben: %1</translation>
    </message>
    <message>
        <source>an update of %1 would hold its pages&apos; drawing twice, a new file is smaller</source>
        <translation>eine Aktualisierung von %1 enthielte den Inhalt seiner Seiten zweimal, eine neue Datei ist kleiner</translation>
    </message>
    <message>
        <source>%1 changed after it was read</source>
        <translation>%1 hat sich geändert, nachdem es gelesen wurde</translation>
    </message>
    <message>
        <source>%1 is encrypted, the sheets are not</source>
        <translation>%1 ist verschlüsselt, die Bögen sind es nicht</translation>
    </message>
    <message>
        <source>%1 had to be repaired to be read</source>
        <translation>%1 musste repariert werden, um gelesen zu werden</translation>
    </message>
    <message>
        <source>the page tree of %1 had to be rebuilt to be read</source>
        <translation>der Seitenbaum von %1 musste neu aufgebaut werden, um gelesen zu werden</translation>
    </message>
    <message>
        <source>%1 keeps earlier revisions of itself, which they leave out</source>
        <translation>%1 bewahrt frühere Fassungen von sich auf, die sie weglassen</translation>
    </message>
    <message>
        <source>%1 holds %2, which they leave out</source>
        <translation>%1 enthält %2, das sie weglassen</translation>
    </message>
    <message>
        <source>page %1 of %2 holds %3, which they leave out</source>
        <translation>Seite %1 von %2 enthält %3, das sie weglassen</translation>
    </message>
    <message>
        <source>they leave pages of %1 out, or put them in files of their own</source>
        <translation>sie lassen Seiten von %1 weg oder legen sie in eigene Dateien</translation>
    </message>
    <message>
        <source>%1 holds an object that nothing refers to</source>
        <translation>%1 enthält ein Objekt, auf das nichts verweist</translation>
    </message>
    <message>
        <source>%1 holds %2 objects that nothing refers to</source>
        <translation>%1 enthält %2 Objekte, auf die nichts verweist</translation>
    </message>
    <message>
        <source>the sheets are written anew</source>
        <translation>die Bögen werden neu geschrieben</translation>
    </message>
    <message>
        <source>the sheets are written as an update of %1: its bytes as they are, then %2 new objects</source>
        <translation>die Bögen werden als Aktualisierung von %1 geschrieben: seine Bytes, wie sie sind, dann %2 neue Objekte</translation>
    </message>
    <message>
        <source>%1 holds bytes beyond its objects, which they leave out</source>
        <translation>%1 enthält Bytes außerhalb seiner Objekte, die sie weglassen</translation>
    </message>
</context>
</TS>
