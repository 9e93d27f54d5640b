<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Wording</name>
    <message>
        <source>A gutter of %1 mm and a creep of %2 mm leave no room for the pages on a sheet %3 × %4 mm. Make the gutter or the creep smaller, or choose larger paper.</source>
        <translation>Ein Bundsteg von %1 mm und ein Verdrängungsausgleich von %2 mm lassen auf einem Bogen von %3 × %4 mm keinen Platz für die Seiten. Wählen Sie einen kleineren Bundsteg oder Ausgleich oder größeres Papier.</translation>
    </message>
    <message>
        <source>A gutter of %1 mm leaves no room for the pages on a sheet %2 × %3 mm. Make the gutter smaller or choose larger paper.</source>
        <translation>Ein Bundsteg von %1 mm lässt auf einem Bogen von %2 × %3 mm keinen Platz für die Seiten. Wählen Sie einen kleineren Bundsteg oder größeres Papier.</translation>
    </message>
    <message>
        <source>A printer margin of %1 mm leaves no room for the marks on a sheet %2 × %3 mm. Make the printer margin smaller.</source>
        <translation>Ein Druckerrand von %1 mm lässt auf einem Bogen von %2 × %3 mm keinen Platz für die Marken. Wählen Sie einen kleineren Druckerrand.</translation>
    </message>
    <message>
        <source>“%1” is not a PDF file. Open the document as a PDF; most programs can export or print to one.</source>
        <translation>„%1“ ist keine PDF-Datei. Öffnen Sie das Dokument als PDF; die meisten Programme können eines exportieren oder drucken.</translation>
    </message>
    <message>
        <source>“%1” is damaged beyond repair. Export or download the PDF again.</source>
        <translation>„%1“ ist so beschädigt, dass es sich nicht reparieren lässt. Exportieren oder laden Sie das PDF neu.</translation>
    </message>
    <message>
        <source>“%1” was not opened: it is protected by a password.</source>
        <translation>„%1“ wurde nicht geöffnet: Es ist durch ein Passwort geschützt.</translation>
    </message>
    <message>
        <source>That password does not open “%1”.</source>
        <translation>Dieses Passwort öffnet „%1“ nicht.</translation>
    </message>
    <message>
        <source>“%1” forbids printing; only its owner&apos;s password lifts that. Open it with that password.</source>
        <translation>„%1“ verbietet das Drucken; das hebt nur das Passwort des Eigentümers auf. Öffnen Sie es mit diesem Passwort.</translation>
    </message>
    <message>
        <source>“%1” is no longer there. It may have been moved or deleted; open it from where it is now.</source>
        <translation>„%1“ ist nicht mehr da. Es wurde wohl verschoben oder gelöscht; öffnen Sie es dort, wo es jetzt liegt.</translation>
    </message>
    <message>
        <source>“%1” cannot be read. Check that it can be read.</source>
        <translation>„%1“ lässt sich nicht lesen. Prüfen Sie, ob die Datei lesbar ist.</translation>
    </message>
    <message>
        <source>“%1” cannot be read: %2.</source>
        <translation>„%1“ lässt sich nicht lesen: %2.</translation>
    </message>
    <message>
        <source>“%1” is a folder. Open the PDF file itself.</source>
        <translation>„%1“ ist ein Ordner. Öffnen Sie die PDF-Datei selbst.</translation>
    </message>
    <message>
        <source>“%1” has no pages, so there is nothing to print.</source>
        <translation>„%1“ hat keine Seiten; es gibt nichts zu drucken.</translation>
    </message>
    <message>
        <source>The first page of “%1” has no size to take the paper from. Choose a paper.</source>
        <translation>Die erste Seite von „%1“ hat keine Größe, nach der sich das Papier richten könnte. Wählen Sie ein Papier.</translation>
    </message>
    <message>
        <source>“%1” was not saved: the folder %2 does not exist. Choose another folder.</source>
        <translation>„%1“ wurde nicht gespeichert: Den Ordner %2 gibt es nicht. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>“%1” was not saved: %2. Choose another name or folder.</source>
        <translation>„%1“ wurde nicht gespeichert: %2. Wählen Sie einen anderen Namen oder Ordner.</translation>
    </message>
    <message>
        <source>“%1” was not saved: %2. Free some space in %3 and save again.</source>
        <translation>„%1“ wurde nicht gespeichert: %2. Schaffen Sie Platz in %3 und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>“%1” is a folder. Choose a file name to save to.</source>
        <translation>„%1“ ist ein Ordner. Wählen Sie einen Dateinamen zum Speichern.</translation>
    </message>
    <message>
        <source>“%1” is the document itself, which is never written over. Choose another name.</source>
        <translation>„%1“ ist das Dokument selbst, das nie überschrieben wird. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>“%1” is too large for the memory available.</source>
        <translation>„%1“ ist zu groß für den verfügbaren Speicher.</translation>
    </message>
    <message>
        <source>Imposing “%1” was stopped.</source>
        <translation>Das Ausschießen von „%1“ wurde abgebrochen.</translation>
    </message>
    <message>
        <source>“%1” could not be imposed because of a fault in Lagomat Sheets. Please report it.</source>
        <translation>„%1“ ließ sich wegen eines Fehlers in Lagomat Sheets nicht ausschießen. Bitte melden Sie ihn.</translation>
    </message>
    <message numerus="yes">
        <source>“%1” is damaged and was repaired (%n problem(s)). Check every sheet before printing.</source>
        <translation>
            <numerusform>„%1“ ist beschädigt und wurde repariert (%n Problem). Prüfen Sie vor dem Druck jeden Bogen.</numerusform>
            <numerusform>„%1“ ist beschädigt und wurde repariert (%n Probleme). Prüfen Sie vor dem Druck jeden Bogen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s) of “%1” have no size of their own and are shown at Letter size, as viewers show them.</source>
        <translation>
            <numerusform>%n Seite von „%1“ hat keine eigene Größe und wird in Letter-Größe gezeigt, wie Betrachter sie zeigen.</numerusform>
            <numerusform>%n Seiten von „%1“ haben keine eigene Größe und werden in Letter-Größe gezeigt, wie Betrachter sie zeigen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s) of “%1” are turned by other than quarter turns and are placed at the nearest quarter turn.</source>
        <translation>
            <numerusform>%n Seite von „%1“ ist nicht um Vierteldrehungen gedreht und wird auf die nächste Vierteldrehung gesetzt.</numerusform>
            <numerusform>%n Seiten von „%1“ sind nicht um Vierteldrehungen gedreht und werden auf die nächste Vierteldrehung gesetzt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1&lt;/b&gt;: %n page(s)</source>
        <translation>
            <numerusform>&lt;b&gt;%1&lt;/b&gt;: %n Seite</numerusform>
            <numerusform>&lt;b&gt;%1&lt;/b&gt;: %n Seiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n flyleaf(s) at each end</source>
        <translation>
            <numerusform>, %n Leerblatt an jedem Ende</numerusform>
            <numerusform>, %n Leerblätter an jedem Ende</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n block(s)</source>
        <translation>
            <numerusform>%n Lage</numerusform>
            <numerusform>%n Lagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>of %n sheet(s)</source>
        <translation>
            <numerusform>zu %n Bogen</numerusform>
            <numerusform>zu %n Bogen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and a last one of %n</source>
        <translation>
            <numerusform> und eine letzte zu %n</numerusform>
            <numerusform> und eine letzte zu %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sheet(s)</source>
        <translation>
            <numerusform>%n Bogen</numerusform>
            <numerusform>%n Bogen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n side(s) to print</source>
        <translation>
            <numerusform>%n Bogenseite zu drucken</numerusform>
            <numerusform>%n Bogenseiten zu drucken</numerusform>
        </translation>
    </message>
    <message>
        <source>Paper: %1, %2</source>
        <translation>Papier: %1, %2</translation>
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
        <source>The sheets are larger than A4 and Letter; to print at home, choose A4 or Letter, which shrinks the pages onto it.</source>
        <translation>Die Bogen sind größer als A4 und Letter; um zu Hause zu drucken, wählen Sie A4 oder Letter, dann werden die Seiten darauf verkleinert.</translation>
    </message>
    <message>
        <source>The sheets are no common paper size; to print on A4 or Letter, choose it, which fits the pages onto it.</source>
        <translation>Die Bogen haben kein übliches Papierformat; um auf A4 oder Letter zu drucken, wählen Sie es, dann werden die Seiten darauf eingepasst.</translation>
    </message>
    <message>
        <source>Print on both sides, flipping on the short edge, at actual size (no fit to page).</source>
        <translation>Beidseitig drucken, an der kurzen Kante wenden, in Originalgröße (nicht an die Seite anpassen).</translation>
    </message>
    <message>
        <source>Print on both sides, flipping on the long edge, at actual size (no fit to page).</source>
        <translation>Beidseitig drucken, an der langen Kante wenden, in Originalgröße (nicht an die Seite anpassen).</translation>
    </message>
    <message>
        <source>Print one side at a time, at actual size (no fit to page), a block at a time: its fronts, then, with the printed stack put back as the test sheet showed, its backs.</source>
        <translation>Von Hand drucken, in Originalgröße (nicht an die Seite anpassen), Lage für Lage: erst alle Vorderseiten, dann, mit dem bedruckten Stapel so zurückgelegt, wie es der Testbogen zeigte, die Rückseiten.</translation>
    </message>
    <message>
        <source>The backs come outermost first, for a stack put back turned over.</source>
        <translation>Die Rückseiten kommen vom äußersten Bogen an, für einen Stapel, der gewendet zurückgelegt wird.</translation>
    </message>
    <message>
        <source>The backs come innermost first, for a stack put back as it lay, not turned over.</source>
        <translation>Die Rückseiten kommen vom innersten Bogen an, für einen Stapel, der ungewendet eingelegt wird.</translation>
    </message>
    <message>
        <source>Fold each sheet in the middle, its front outside, and nest a block&apos;s sheets, the first outside.</source>
        <translation>Jeden Bogen in der Mitte falzen, die Vorderseite außen, und die Bogen einer Lage ineinanderstecken, den ersten außen.</translation>
    </message>
    <message>
        <source>Use long-grain paper: the grain runs along the sheet&apos;s long edge, parallel to the spine.</source>
        <translation>Papier in Schmalbahn verwenden: Die Laufrichtung folgt der langen Kante des Bogens, parallel zum Rücken.</translation>
    </message>
    <message>
        <source>Use short-grain paper: the grain runs along the sheet&apos;s short edge, parallel to the spine.</source>
        <translation>Papier in Breitbahn verwenden: Die Laufrichtung folgt der kurzen Kante des Bogens, parallel zum Rücken.</translation>
    </message>
    <message>
        <source>At their own size, some pages have no room to move by the creep; they were made smaller instead, so their size changes from sheet to sheet.</source>
        <translation>In Originalgröße haben einige Seiten keinen Platz für den Verdrängungsausgleich; sie wurden stattdessen verkleinert, ihre Größe wechselt also von Bogen zu Bogen.</translation>
    </message>
    <message>
        <source>Some pages print at %1% of their size; larger paper or a smaller gutter leaves them more room.</source>
        <translation>Einige Seiten werden mit %1 % ihrer Größe gedruckt; größeres Papier oder ein kleinerer Bundsteg lässt ihnen mehr Platz.</translation>
    </message>
    <message>
        <source>The collation marks of %1 blocks do not fit down the spine, so their staircase starts again at the head after every %2 blocks.</source>
        <translation>Die Flattermarken von %1 Lagen passen nicht untereinander auf den Rücken; ihre Treppe beginnt nach je %2 Lagen wieder am Kopf.</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Rückseite</translation>
    </message>
    <message>
        <source>front</source>
        <translation>Vorderseite</translation>
    </message>
    <message>
        <source>turned over</source>
        <translation>gewendet</translation>
    </message>
    <message numerus="yes">
        <source>Put the %n printed sheet(s) of block %1 back into the printer %2, then print its backs.</source>
        <translation>
            <numerusform>Den %n bedruckten Bogen von Lage %1 %2 in den Drucker zurücklegen, dann die Rückseiten drucken.</numerusform>
            <numerusform>Die %n bedruckten Bogen von Lage %1 %2 in den Drucker zurücklegen, dann die Rückseiten drucken.</numerusform>
        </translation>
    </message>
    <message>
        <source>No default printer is set up. Choose a printer, or set one up in the system&apos;s printer settings.</source>
        <translation>Es ist kein Standarddrucker eingerichtet. Wählen Sie einen Drucker oder richten Sie einen in den Druckereinstellungen des Systems ein.</translation>
    </message>
    <message>
        <source>There is no printer “%1” any more. Choose another.</source>
        <translation>Den Drucker „%1“ gibt es nicht mehr. Wählen Sie einen anderen.</translation>
    </message>
    <message>
        <source>The printer “%1” accepts no jobs now. Let it accept jobs in the system&apos;s printer settings, or choose another.</source>
        <translation>Der Drucker „%1“ nimmt gerade keine Aufträge an. Lassen Sie ihn in den Druckereinstellungen des Systems Aufträge annehmen oder wählen Sie einen anderen.</translation>
    </message>
    <message>
        <source>The printer “%1” is stopped. Start it in the system&apos;s printer settings, or choose another.</source>
        <translation>Der Drucker „%1“ ist angehalten. Starten Sie ihn in den Druckereinstellungen des Systems oder wählen Sie einen anderen.</translation>
    </message>
    <message>
        <source>No print server answers. Start the printing service (CUPS) and print again.</source>
        <translation>Kein Druckserver antwortet. Starten Sie den Druckdienst (CUPS) und drucken Sie erneut.</translation>
    </message>
    <message>
        <source>The printer “%1” refused the job: %2</source>
        <translation>Der Drucker „%1“ hat den Auftrag abgelehnt: %2</translation>
    </message>
    <message>
        <source>Both sides, flipped on the short edge, on %1, at actual size.</source>
        <translation>Beidseitig, an der kurzen Kante gewendet, auf %1, in Originalgröße.</translation>
    </message>
    <message>
        <source>Both sides, flipped on the long edge, on %1, at actual size.</source>
        <translation>Beidseitig, an der langen Kante gewendet, auf %1, in Originalgröße.</translation>
    </message>
    <message>
        <source>By hand, on %1, at actual size: each block&apos;s fronts, then, once you have put the printed stack back, its backs. Lagomat Sheets asks before each run.</source>
        <translation>Von Hand, auf %1, in Originalgröße: je Lage erst alle Vorderseiten, dann, wenn Sie den bedruckten Stapel zurückgelegt haben, die Rückseiten. Lagomat Sheets fragt vor jedem Durchgang.</translation>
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
        <source>Printed on both sides: the printer flips on the short edge. Choose Duplex: Both sides, flip on the short edge.</source>
        <translation>Beidseitig gedruckt: Der Drucker wendet an der kurzen Kante. Wählen Sie Beidseitig: an der kurzen Kante wenden.</translation>
    </message>
    <message>
        <source>By hand, on the other side: put printed stacks back as they lay, not turned over. Choose Duplex: By hand, without Backs outermost first.</source>
        <translation>Von Hand, auf der anderen Seite: bedruckte Stapel so zurücklegen, wie sie lagen, ohne sie zu wenden. Wählen Sie Beidseitig: Von Hand, ohne Rückseiten vom äußersten Bogen an.</translation>
    </message>
    <message>
        <source>By hand, on the side of FRONT: put printed stacks back turned over and choose Backs outermost first; print this sheet that way once more to see the back stand upright.</source>
        <translation>Von Hand, auf derselben Bogenseite wie VORDERSEITE: bedruckte Stapel gewendet zurücklegen und Rückseiten vom äußersten Bogen an wählen; diesen Bogen so noch einmal drucken, um die Rückseite aufrecht zu sehen.</translation>
    </message>
    <message>
        <source>Printed on both sides: the printer flips on the long edge. Choose Duplex: Both sides, flip on the long edge.</source>
        <translation>Beidseitig gedruckt: Der Drucker wendet an der langen Kante. Wählen Sie Beidseitig: an der langen Kante wenden.</translation>
    </message>
    <message>
        <source>By hand, on the other side: put printed stacks back as they lay, not turned over, but end for end, the other edge first. Choose Duplex: By hand, without Backs outermost first.</source>
        <translation>Von Hand, auf der anderen Seite: bedruckte Stapel so zurücklegen, wie sie lagen, ohne sie zu wenden, aber um 180 Grad gedreht, die andere Kante voran. Wählen Sie Beidseitig: Von Hand, ohne Rückseiten vom äußersten Bogen an.</translation>
    </message>
    <message>
        <source>The saved setting “%1” could not be used; it is back to its default.</source>
        <translation>Die gespeicherte Einstellung „%1“ ließ sich nicht verwenden; sie steht wieder auf ihrem Standardwert.</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 × %2 mm</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, about %2</source>
        <translation>%1, etwa %2</translation>
    </message>
    <message>
        <source>These settings do not go together.</source>
        <translation>Diese Einstellungen passen nicht zusammen.</translation>
    </message>
    <message>
        <source>Block %1 of %2: its fronts are printing. Once they are out: %3</source>
        <translation>Lage %1 von %2: Ihre Vorderseiten werden gedruckt. Wenn sie heraus sind: %3</translation>
    </message>
    <message>
        <source>Continue sends the backs.</source>
        <translation>Weiter schickt die Rückseiten.</translation>
    </message>
    <message>
        <source>Block %1 of %2: its backs are printing. Once the block is out, take it away; Continue sends the fronts of block %3.</source>
        <translation>Lage %1 von %2: Ihre Rückseiten werden gedruckt. Wenn die Lage heraus ist, nehmen Sie sie weg; Weiter schickt die Vorderseiten von Lage %3.</translation>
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
        <source>duplex test sheet</source>
        <translation>Testbogen</translation>
    </message>
    <message>
        <source>No page is listed. List pages such as 3-40 or 1,blank,2-.</source>
        <translation>Keine Seite ist aufgeführt. Führen Sie Seiten auf wie 3-40 oder 1,blank,2-.</translation>
    </message>
    <message>
        <source>“%1” is no page: list N, N-M, N-, -M or blank, comma separated.</source>
        <translation>„%1“ ist keine Seite: Führen Sie N, N-M, N-, -M oder blank auf, durch Kommas getrennt.</translation>
    </message>
    <message>
        <source>Page %1 of “%2” is larger than 15 m on a side, more than a sheet can be. Check its size in the program that made the PDF.</source>
        <translation>Seite %1 von „%2“ ist an einer Seite größer als 15 m, größer, als ein Bogen sein kann. Prüfen Sie ihre Größe in dem Programm, das das PDF erstellt hat.</translation>
    </message>
    <message>
        <source>Page %1 of “%2” draws more than %3 MiB of content, more than Lagomat Sheets imposes. Check that page in the program that made the PDF.</source>
        <translation>Seite %1 von „%2“ zeichnet mehr als %3 MiB Inhalt, mehr, als Lagomat Sheets ausschießt. Prüfen Sie diese Seite in dem Programm, das das PDF erstellt hat.</translation>
    </message>
    <message>
        <source>“%1” is not a file.</source>
        <translation>„%1“ ist keine Datei.</translation>
    </message>
    <message>
        <source>“%1” was not saved: %2 is a file, not a folder. Choose another folder.</source>
        <translation>„%1“ wurde nicht gespeichert: %2 ist eine Datei, kein Ordner. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>“%1” was not saved: it is a link to a file that does not exist. Choose another name.</source>
        <translation>„%1“ wurde nicht gespeichert: Es ist ein Verweis auf eine Datei, die es nicht gibt. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message numerus="yes">
        <source>“%1” has %n page(s); %2 is past its end.</source>
        <translation>
            <numerusform>„%1“ hat %n Seite; %2 liegt hinter seinem Ende.</numerusform>
            <numerusform>„%1“ hat %n Seiten; %2 liegt hinter seinem Ende.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s) of “%1” have content that cannot be decoded and print what could be read of it, or nothing.</source>
        <translation>
            <numerusform>%n Seite von „%1“ hat Inhalt, der sich nicht entschlüsseln lässt, und druckt, was davon lesbar war, oder nichts.</numerusform>
            <numerusform>%n Seiten von „%1“ haben Inhalt, der sich nicht entschlüsseln lässt, und drucken, was davon lesbar war, oder nichts.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1&lt;/b&gt;: %n page(s) listed</source>
        <translation>
            <numerusform>&lt;b&gt;%1&lt;/b&gt;: %n Seite aufgeführt</numerusform>
            <numerusform>&lt;b&gt;%1&lt;/b&gt;: %n Seiten aufgeführt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and one of %n second to last</source>
        <translation>
            <numerusform> und eine zu %n als vorletzte</numerusform>
            <numerusform> und eine zu %n als vorletzte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and one of %n first</source>
        <translation>
            <numerusform> und eine zu %n als erste</numerusform>
            <numerusform> und eine zu %n als erste</numerusform>
        </translation>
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
        <source>cut the side and foot folds open</source>
        <translation>Seiten- und Fußfalz aufschneiden</translation>
    </message>
    <message>
        <source>cut the head and fore-edge folds open</source>
        <translation>Kopf- und Vorderschnittfalz aufschneiden</translation>
    </message>
    <message>
        <source>%1 sheets folded twice together do not fold cleanly by hand. Fold the sheets one by one and inset them, or make the blocks at most %2 sheets.</source>
        <translation>%1 gemeinsam im Zweibruch-Kreuzfalz gefalzte Bogen lassen sich von Hand nicht sauber falzen. Falzen Sie die Bogen einzeln und stecken Sie sie ineinander, oder machen Sie die Lagen höchstens %2 Bogen stark.</translation>
    </message>
    <message>
        <source>%1 sheets folded three times together do not fold cleanly by hand. Fold the sheets one by one and inset them, or make the blocks at most %2 sheet.</source>
        <translation>%1 gemeinsam im Dreibruch-Kreuzfalz gefalzte Bogen lassen sich von Hand nicht sauber falzen. Falzen Sie die Bogen einzeln und stecken Sie sie ineinander, oder machen Sie die Lagen höchstens %2 Bogen stark.</translation>
    </message>
    <message>
        <source>Pages wider than tall print at %1% of their size on this paper; with the spine at the head they print at %2%.</source>
        <translation>Seiten, die breiter als hoch sind, werden auf diesem Papier mit %1 % ihrer Größe gedruckt; mit dem Rücken am Kopf mit %2 %.</translation>
    </message>
    <message>
        <source>Pages wider than tall print at %1% of their size on this paper; with the spine on the left they print at %2%.</source>
        <translation>Seiten, die breiter als hoch sind, werden auf diesem Papier mit %1 % ihrer Größe gedruckt; mit dem Rücken links mit %2 %.</translation>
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
        <source>The pages print at %1% of their size, %2 × %3 mm.</source>
        <translation>Die Seiten werden mit %1 % ihrer Größe gedruckt, %2 × %3 mm.</translation>
    </message>
    <message>
        <source>The pages print at %1% to %2% of their size, the smallest %3 × %4 mm.</source>
        <translation>Die Seiten werden mit %1 % bis %2 % ihrer Größe gedruckt, die kleinste mit %3 × %4 mm.</translation>
    </message>
    <message>
        <source>Duplex test sheet of Lagomat Sheets. Print it as the sheets will be printed, at actual size: File, Print Test Sheet sends it set right. The arrow marks the head of this side.</source>
        <translation>Testbogen für den beidseitigen Druck von Lagomat Sheets. Drucken Sie ihn so, wie die Bogen gedruckt werden, in Originalgröße: Datei, Testbogen drucken schickt ihn richtig eingestellt. Der Pfeil zeigt den Kopf dieser Bogenseite.</translation>
    </message>
    <message>
        <source>On a printer that prints both sides: print pages 1 and 2 on the two sides of one sheet, then turn the sheet over like the page of a book, about its left or right edge, and read the back: the words that stand upright say which setting to choose.</source>
        <translation>Auf einem Drucker, der beidseitig druckt: die Seiten 1 und 2 auf die beiden Seiten eines Bogens drucken, dann den Bogen wie eine Buchseite über seine linke oder rechte Kante wenden und die Rückseite lesen: Was aufrecht steht, sagt, welche Einstellung zu wählen ist.</translation>
    </message>
    <message>
        <source>By hand: print page 1 only. If this side lay face up in the output tray, the printer delivers face up, else face down. Take the sheet from the output tray into the paper tray with the same side up, not turned over, the same edge leading (the arrow tells the edges apart), and print page 2. If page 2 came out on this side too, read its upright words here.</source>
        <translation>Manueller Duplexdruck: nur Seite 1 drucken. Lag diese Bogenseite im Ausgabefach oben, legt der Drucker die bedruckte Seite nach oben ab, sonst nach unten. Den Bogen aus dem Ausgabefach mit derselben Seite nach oben ungewendet ins Papierfach legen, dieselbe Kante voran (der Pfeil unterscheidet die Kanten), und Seite 2 drucken. Kam Seite 2 auch auf diese Bogenseite, hier lesen, was aufrecht steht.</translation>
    </message>
    <message>
        <source>as the stack lay, without turning it over (end for end where the test sheet said so)</source>
        <translation>ungewendet, so wie der Stapel lag (um 180 Grad gedreht, wo der Testbogen es so zeigte)</translation>
    </message>
    <message>
        <source>Page 1 is printing. Once it is out, take the sheet from the output tray into the paper tray with the same side up, not turned over, the same edge leading (the arrow ▲ tells the edges apart); Continue prints page 2.</source>
        <translation>Seite 1 wird gedruckt. Wenn sie heraus ist, den Bogen aus dem Ausgabefach mit derselben Seite nach oben ungewendet ins Papierfach legen, dieselbe Kante voran (der Pfeil ▲ unterscheidet die Kanten); Weiter druckt Seite 2.</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Block %1 · sheet %2 · %3 — %4</source>
        <translation>Lage %1 · Bogen %2 · %3 — %4</translation>
    </message>
    <message>
        <source> · turned: the printer turns it back</source>
        <translation> · auf dem Kopf: der Drucker dreht sie beim Wenden zurück</translation>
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
        <source>Fold each sheet in the middle, its front outside: face down, bring %1. Nest a block&apos;s sheets, the first outside, the spine %2.</source>
        <translation>Jeden Bogen in der Mitte falzen, die Vorderseite außen: mit der Vorderseite nach unten %1. Die Bogen einer Lage ineinanderlegen, den ersten außen, der Rücken %2.</translation>
    </message>
    <message>
        <source>Lay each sheet face down, turned as the first, whose page 1 lies underneath with its head away from you, and bring %1, creasing each fold. Set the folded sheets one inside the other, the first outside. Page 1 now lies on top and the spine %2; %3.</source>
        <translation>Jeden Bogen mit der Vorderseite nach unten hinlegen, so wie den ersten, bei dem Seite 1 unten liegt, ihr Kopf von Ihnen weg; %1 und jeden Falz scharf streichen. Die gefalzten Bogen ineinanderstecken, den ersten außen. Seite 1 liegt nun oben und der Rücken %2; %3.</translation>
    </message>
    <message>
        <source>Lay each block face down, as a face-down output tray delivers it: its first sheet at the bottom, page 1 underneath with its head away from you, every sheet turned as the first. Bring %1, creasing each fold. Page 1 now lies on top and the spine %2; %3.</source>
        <translation>Jede Lage mit den Vorderseiten nach unten hinlegen, wie ein Ausgabefach mit der Schrift nach unten sie liefert: der erste Bogen zuunterst, Seite 1 unten, ihr Kopf von Ihnen weg, jeder Bogen so gelegt wie der erste. Nun %1 und jeden Falz scharf streichen. Seite 1 liegt nun oben und der Rücken %2; %3.</translation>
    </message>
    <message>
        <source>Each page&apos;s bleed, up to %1 mm beyond its trim box, is printed at head, tail and fore-edge.</source>
        <translation>Der Anschnitt jeder Seite, bis zu %1 mm jenseits ihres Trim-Rahmens, wird an Kopf, Fuß und Vorderschnitt gedruckt.</translation>
    </message>
    <message>
        <source>Once the block is sewn, trim %1 mm off the head, the tail and the fore-edge.</source>
        <translation>Ist der Block geheftet, %1 mm an Kopf, Fuß und Vorderschnitt abschneiden.</translation>
    </message>
    <message>
        <source>The scales: hold the printed sheet against the light, this side towards you, the arrow up. Where the back&apos;s two lines cross the scales is how far the printer prints the back off this side, in mm; set them as Back shift, right and down, and every back moves back into place. The sheet is printed turned as the book&apos;s sheets are.</source>
        <translation>Die Skalen: den bedruckten Bogen gegen das Licht halten, diese Seite zu sich, den Pfeil oben. Wo die beiden Linien der Rückseite die Skalen kreuzen, so weit druckt der Drucker die Rückseite gegen diese Seite versetzt, in mm; die Zahlen als Rückseitenversatz eintragen, rechts und unten, und jede Rückseite rückt an ihren Platz. Der Bogen wird so gedreht gedruckt wie die Bogen des Buchs.</translation>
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
        <source>Once the block is sewn, trim %1 mm off the head and the tail, and the fore-edge flush with the outermost sheet: the creep took all of its allowance there.</source>
        <translation>Ist der Block geheftet, %1 mm an Kopf und Fuß abschneiden und den Vorderschnitt bündig mit dem äußeren Bogen: der Verdrängungsausgleich hat dort die ganze Zugabe genommen.</translation>
    </message>
    <message>
        <source>Once the block is sewn, trim %1 mm off the head and the tail and %2 mm off the fore-edge, measured on the outermost sheet: the creep took %3 mm of its allowance there.</source>
        <translation>Ist der Block geheftet, %1 mm an Kopf und Fuß und %2 mm am Vorderschnitt abschneiden, gemessen am äußeren Bogen: der Verdrängungsausgleich hat dort %3 mm der Zugabe genommen.</translation>
    </message>
    <message>
        <source>Stack each block&apos;s sheets fronts up, the first on top, page 1 at the top right, and cut the stack once through its middle, from head to foot. Lay the left-hand half under the right-hand one: the leaves lie in reading order, page 1 on top, to be bound on the right.</source>
        <translation>Die Bogen jeder Lage mit den Vorderseiten nach oben stapeln, den ersten oben, Seite 1 oben rechts, und den Stapel einmal durch die Mitte schneiden, vom Kopf zum Fuß. Die linke Hälfte unter die rechte legen: die Blätter liegen in Lesefolge, Seite 1 oben, zum Binden am rechten Rand.</translation>
    </message>
    <message>
        <source>Stack each block&apos;s sheets fronts up, the first on top, page 1 in the upper half, and cut the stack once through its middle, from side to side. Lay the lower half under the upper one: the leaves lie in reading order, page 1 on top, to be bound at the head.</source>
        <translation>Die Bogen jeder Lage mit den Vorderseiten nach oben stapeln, den ersten oben, Seite 1 in der oberen Hälfte, und den Stapel einmal durch die Mitte schneiden, von Seite zu Seite. Die untere Hälfte unter die obere legen: die Blätter liegen in Lesefolge, Seite 1 oben, zum Binden am Kopf.</translation>
    </message>
    <message>
        <source>Stack each block&apos;s sheets fronts up, the first on top, page 1 at the top left, and cut the stack once through its middle, from head to foot. Lay the right-hand half under the left-hand one: the leaves lie in reading order, page 1 on top, to be bound on the left.</source>
        <translation>Die Bogen jeder Lage mit den Vorderseiten nach oben stapeln, den ersten oben, Seite 1 oben links, und den Stapel einmal durch die Mitte schneiden, vom Kopf zum Fuß. Die rechte Hälfte unter die linke legen: die Blätter liegen in Lesefolge, Seite 1 oben, zum Binden am linken Rand.</translation>
    </message>
    <message>
        <source>Print on one side only, at actual size (no fit to page).</source>
        <translation>Nur einseitig drucken, in Originalgröße (nicht an die Seite anpassen).</translation>
    </message>
    <message>
        <source>Fold each sheet in the middle with its print outside, the left-hand page behind the right-hand one: the fold is the fore-edge, on the left. Stack the folded sheets in the order printed, the first on top: page 1 lies on top and the open edges form the spine, on the right.</source>
        <translation>Jeden Bogen in der Mitte falzen, den Druck außen, die linke Seite hinter die rechte: der Falz ist der Vorderschnitt, links. Die gefalzten Bogen in Druckfolge stapeln, den ersten oben: Seite 1 liegt oben, und die offenen Kanten bilden den Rücken, rechts.</translation>
    </message>
    <message>
        <source>Fold each sheet in the middle with its print outside, the lower page behind the upper one: the fold is the foot. Stack the folded sheets in the order printed, the first on top: page 1 lies on top and the open edges form the spine, at the head.</source>
        <translation>Jeden Bogen in der Mitte falzen, den Druck außen, die untere Seite hinter die obere: der Falz ist der Fuß. Die gefalzten Bogen in Druckfolge stapeln, den ersten oben: Seite 1 liegt oben, und die offenen Kanten bilden den Rücken, am Kopf.</translation>
    </message>
    <message>
        <source>Fold each sheet in the middle with its print outside, the right-hand page behind the left-hand one: the fold is the fore-edge, on the right. Stack the folded sheets in the order printed, the first on top: page 1 lies on top and the open edges form the spine, on the left.</source>
        <translation>Jeden Bogen in der Mitte falzen, den Druck außen, die rechte Seite hinter die linke: der Falz ist der Vorderschnitt, rechts. Die gefalzten Bogen in Druckfolge stapeln, den ersten oben: Seite 1 liegt oben, und die offenen Kanten bilden den Rücken, links.</translation>
    </message>
    <message>
        <source>Crease each sheet where its pages meet: three creases across its length and one along it, in the middle. Fold it in half across its length, print inside, and cut along the middle crease from the fold to the next crease: between the middle pages only. Open it, fold it in half along its length with its print outside and push its ends together: the slit opens, and the pages close into a booklet of 8, page 1 on the cover, the spine %1.</source>
        <translation>Jeden Bogen dort vorfalzen, wo seine Seiten aneinanderstoßen: drei Falzlinien quer zur Länge und eine längs, in der Mitte. Ihn quer zur Länge in der Hälfte falten, den Druck innen, und längs der mittleren Falzlinie vom Falz bis zur nächsten Falzlinie einschneiden: nur zwischen den mittleren Seiten. Ihn öffnen, der Länge nach in der Hälfte falten, den Druck außen, und die Enden zusammenschieben: der Schlitz öffnet sich, und die Seiten schließen sich zu einem Heft von 8 Seiten, Seite 1 auf dem Umschlag, der Rücken %1.</translation>
    </message>
    <message>
        <source>Pierce the whole book at the %1 stab holes marked on the first leaf, %2 mm from the spine&apos;s edge, and sew through them.</source>
        <translation>Das ganze Buch an den %1 Stichlöchern durchstechen, die auf dem ersten Blatt %2 mm von der Rückenkante markiert sind, und durch sie heften.</translation>
    </message>
    <message>
        <source>Sewing margins of %1 mm leave no room along a spine %2 mm long. Make the sewing margin smaller.</source>
        <translation>Ein Abstand Fitzbund–Kopf/Fuß von %1 mm lässt an einem %2 mm langen Rücken keinen Platz. Wählen Sie einen kleineren Abstand.</translation>
    </message>
    <message numerus="yes">
        <source>%n sheet(s), %1 blocks a sheet</source>
        <translation>
            <numerusform>%n Bogen, %1 Lagen je Bogen</numerusform>
            <numerusform>%n Bogen, %1 Lagen je Bogen</numerusform>
        </translation>
    </message>
    <message>
        <source>Cut the printed sheets, kept in the order printed, into their %1 parts side by side at the cut marks: from the left, the parts are the next %1 blocks in turn, each part-stack a block.</source>
        <translation>Die gedruckten Bogen, in Druckfolge gehalten, an den Schneidmarken in ihre %1 Teile nebeneinander schneiden: Von links sind die Teile der Reihe nach die nächsten %1 Lagen, jeder Teilstapel eine Lage.</translation>
    </message>
    <message>
        <source>Cut the printed sheets, kept in the order printed, into their %1 parts one above the other at the cut marks: from the top, the parts are the next %1 blocks in turn, each part-stack a block.</source>
        <translation>Die gedruckten Bogen, in Druckfolge gehalten, an den Schneidmarken in ihre %1 Teile übereinander schneiden: Von oben sind die Teile der Reihe nach die nächsten %1 Lagen, jeder Teilstapel eine Lage.</translation>
    </message>
    <message>
        <source>A part with nothing printed on it belongs to no block: put it aside.</source>
        <translation>Ein Teil, auf dem nichts gedruckt ist, gehört zu keiner Lage: beiseitelegen.</translation>
    </message>
    <message>
        <source>Each part cut from it has the grain along its long edge.</source>
        <translation>Jeder daraus geschnittene Teil hat die Laufrichtung entlang seiner langen Kante.</translation>
    </message>
    <message>
        <source>Each part cut from it has the grain along its short edge.</source>
        <translation>Jeder daraus geschnittene Teil hat die Laufrichtung entlang seiner kurzen Kante.</translation>
    </message>
    <message numerus="yes">
        <source>%n block(s) leave %1 of the %2 parts of every sheet blank; fewer sheets a block make more blocks.</source>
        <translation>
            <numerusform>%n Lage lässt %1 der %2 Teile jedes Bogens leer; weniger Bogen je Lage ergeben mehr Lagen.</numerusform>
            <numerusform>%n Lagen lassen %1 der %2 Teile jedes Bogens leer; weniger Bogen je Lage ergeben mehr Lagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocks %1–%2 · sheet %3 · %4 — %5</source>
        <translation>Lagen %1–%2 · Bogen %3 · %4 — %5</translation>
    </message>
    <message numerus="yes">
        <source>Put the %n printed sheet(s) of blocks %1–%2 back into the printer %3, then print their backs.</source>
        <translation>
            <numerusform>Den %n bedruckten Bogen der Lagen %1–%2 %3 in den Drucker zurücklegen, dann ihre Rückseiten drucken.</numerusform>
            <numerusform>Die %n bedruckten Bogen der Lagen %1–%2 %3 in den Drucker zurücklegen, dann ihre Rückseiten drucken.</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocks %1–%2 of %3: their fronts are printing. Once they are out: %4</source>
        <translation>Lagen %1–%2 von %3: Ihre Vorderseiten werden gedruckt. Wenn sie heraus sind: %4</translation>
    </message>
    <message>
        <source>Blocks %1–%2 of %3: their backs are printing. Once the sheets are out, take them away to be cut; Continue sends the fronts of %4.</source>
        <translation>Lagen %1–%2 von %3: Ihre Rückseiten werden gedruckt. Wenn die Bogen heraus sind, nehmen Sie sie zum Schneiden weg; Weiter schickt die Vorderseiten von %4.</translation>
    </message>
    <message>
        <source>blocks %1–%2</source>
        <translation>Lagen %1–%2</translation>
    </message>
    <message>
        <source>block %1</source>
        <translation>Lage %1</translation>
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
        <source>Print one side at a time, at actual size (no fit to page), the blocks that share their sheets at a time: their fronts, then, with the printed stack put back as the test sheet showed, their backs.</source>
        <translation>Von Hand drucken, in Originalgröße (nicht an die Seite anpassen), jeweils die Lagen, die sich ihre Bogen teilen: erst alle Vorderseiten, dann, mit dem bedruckten Stapel so zurückgelegt, wie es der Testbogen zeigte, die Rückseiten.</translation>
    </message>
    <message>
        <source>The cover takes all %1 pages of the book and leaves none for its blocks. Take one cover page at each end, or a document with pages between its covers.</source>
        <translation>Der Umschlag nimmt alle %1 Seiten des Buchs und lässt seinen Lagen keine. Nehmen Sie eine Umschlagseite an jedem Ende, oder ein Dokument mit Seiten zwischen seinen Umschlagseiten.</translation>
    </message>
    <message numerus="yes">
        <source>“%1” has %n page(s); the spine page %2 is past its end.</source>
        <translation>
            <numerusform>„%1“ hat %n Seite; die Rückenseite %2 liegt hinter seinem Ende.</numerusform>
            <numerusform>„%1“ hat %n Seiten; die Rückenseite %2 liegt hinter seinem Ende.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cover&apos;s spine and the case are as wide as the block is thick. Give the paper&apos;s thickness, or the block&apos;s as measured.</source>
        <translation>Der Rücken des Umschlags und die Buchdecke sind so breit, wie der Buchblock stark ist. Geben Sie die Papierstärke an, oder die gemessene Stärke des Buchblocks.</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1&lt;/b&gt;: %n page(s) inside the cover</source>
        <translation>
            <numerusform>&lt;b&gt;%1&lt;/b&gt;: %n Seite im Umschlag</numerusform>
            <numerusform>&lt;b&gt;%1&lt;/b&gt;: %n Seiten im Umschlag</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2 mm</translation>
    </message>
    <message>
        <source>%1 (%2 × %3 in)</source>
        <translation>%1 (%2 × %3 Zoll)</translation>
    </message>
    <message numerus="yes">
        <source>%n layer(s) of paper</source>
        <translation>
            <numerusform>%n Schicht Papier</numerusform>
            <numerusform>%n Schichten Papier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n leaf(s) of paper</source>
        <translation>
            <numerusform>%n Blatt Papier</numerusform>
            <numerusform>%n Blätter Papier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and the thread of %n sewn section(s)</source>
        <translation>
            <numerusform>%1 und der Faden von %n gehefteter Lage</numerusform>
            <numerusform>%1 und der Faden von %n gehefteten Lagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Text block: %1, %2 mm thick as measured.</source>
        <translation>Buchblock: %1, %2 mm stark, gemessen.</translation>
    </message>
    <message>
        <source>Text block: %1, %2 mm thick: %3.</source>
        <translation>Buchblock: %1, %2 mm stark: %3.</translation>
    </message>
    <message>
        <source>Cover: %1 with a spine of %2 mm, on %3.</source>
        <translation>Umschlag: %1 mit einem Rücken von %2 mm, auf %3.</translation>
    </message>
    <message>
        <source>Boards: 2 of %1, %2 mm thick.</source>
        <translation>Deckel: 2 zu %1, %2 mm stark.</translation>
    </message>
    <message>
        <source>Spine strip: %1, with a joint of %2 mm to each board.</source>
        <translation>Rückeneinlage: %1, mit einem Falz von %2 mm zu jedem Deckel.</translation>
    </message>
    <message>
        <source>Covering material: %1, turned in %2 mm over every edge.</source>
        <translation>Bezug: %1, %2 mm Einschlag über jede Kante.</translation>
    </message>
    <message>
        <source>Print the cover on %1, on one side, at actual size. Cut it at the crop marks and fold it round the block at the fold marks.</source>
        <translation>Drucken Sie den Umschlag auf %1, einseitig, in Originalgröße. Beschneiden Sie ihn an den Schneidmarken und falzen Sie ihn an den Falzmarken um den Buchblock.</translation>
    </message>
    <message>
        <source>Print the cover&apos;s outside on %1, then put it back as the test sheet showed for its inside, at actual size. Cut it at the crop marks and fold it round the block at the fold marks.</source>
        <translation>Drucken Sie die Außenseite des Umschlags auf %1 und legen Sie ihn dann so zurück, wie der Testbogen es zeigte, für seine Innenseite, in Originalgröße. Beschneiden Sie ihn an den Schneidmarken und falzen Sie ihn an den Falzmarken um den Buchblock.</translation>
    </message>
    <message>
        <source>Print the cover on %1, on both sides, flipped on the short edge, at actual size. Cut it at the crop marks and fold it round the block at the fold marks.</source>
        <translation>Drucken Sie den Umschlag auf %1, beidseitig, an der kurzen Kante gewendet, in Originalgröße. Beschneiden Sie ihn an den Schneidmarken und falzen Sie ihn an den Falzmarken um den Buchblock.</translation>
    </message>
    <message>
        <source>The case&apos;s cutting template is at actual size on one sheet of %1.</source>
        <translation>Die Zuschnittvorlage der Buchdecke steht in Originalgröße auf einem Bogen %1.</translation>
    </message>
    <message>
        <source>The case&apos;s cutting template is at actual size on %1 sheets of %2, %3 across and %4 down, each overlapping the next by 10 mm: lay them so that their ringed crosses meet.</source>
        <translation>Die Zuschnittvorlage der Buchdecke steht in Originalgröße auf %1 Bogen %2, %3 nebeneinander und %4 untereinander, jeder 10 mm über dem nächsten: legen Sie sie so, dass ihre Passkreuze aufeinandertreffen.</translation>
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
        <source>The cover&apos;s outside is printing. Once it is out, put it back in the printer as the test sheet showed; Continue prints its inside.</source>
        <translation>Die Außenseite des Umschlags wird gedruckt. Sobald er ausgegeben ist, legen Sie ihn so in den Drucker zurück, wie der Testbogen es zeigte; Weiter druckt seine Innenseite.</translation>
    </message>
    <message>
        <source>cover outside</source>
        <translation>Umschlag außen</translation>
    </message>
    <message>
        <source>cover inside</source>
        <translation>Umschlag innen</translation>
    </message>
</context>
<context>
    <name>sheets::BookModel</name>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>block %1 · sheet %2 · %3</source>
        <translation>Lage %1 · Bogen %2 · %3</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Rückseite</translation>
    </message>
    <message>
        <source>front</source>
        <translation>Vorderseite</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Pages %1</source>
        <translation>Seiten %1</translation>
    </message>
</context>
<context>
    <name>sheets::BookView</name>
    <message>
        <source>Blocks</source>
        <translation>Lagen</translation>
    </message>
    <message>
        <source>Every block of the book: choose one to see its spreads.</source>
        <translation>Jede Lage des Buchs: eine wählen, um ihre Doppelseiten zu sehen.</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>Lage %1</translation>
    </message>
</context>
<context>
    <name>sheets::MessageBar</name>
    <message>
        <source>Close the message</source>
        <translation>Meldung schließen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
</context>
<context>
    <name>sheets::PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The printers the print server offers.</source>
        <translation>Die Drucker, die der Druckserver anbietet.</translation>
    </message>
    <message>
        <source>P&amp;rinter:</source>
        <translation>D&amp;rucker:</translation>
    </message>
    <message>
        <source>By hand, each copy is a run of its own: the stack of one copy goes back for its backs.</source>
        <translation>Von Hand ist jedes Exemplar ein eigener Durchgang: Der Stapel eines Exemplars kommt für seine Rückseiten zurück.</translation>
    </message>
    <message>
        <source>Each copy comes out whole, its sheets in order.</source>
        <translation>Jedes Exemplar kommt vollständig, seine Bogen in der richtigen Folge.</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>&amp;Exemplare:</translation>
    </message>
    <message>
        <source>How:</source>
        <translation>Wie:</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (Standard)</translation>
    </message>
    <message>
        <source>No printer is set up. Add one in the system&apos;s printer settings.</source>
        <translation>Es ist kein Drucker eingerichtet. Fügen Sie einen in den Druckereinstellungen des Systems hinzu.</translation>
    </message>
    <message>
        <source>By hand, one copy a run: the printed stack of a copy goes back for its backs. Print again for another copy.</source>
        <translation>Beim manuellen Duplexdruck ein Exemplar je Lauf: der bedruckte Stapel eines Exemplars kommt für seine Rückseiten zurück. Für ein weiteres Exemplar erneut drucken.</translation>
    </message>
    <message>
        <source>&amp;All sides</source>
        <translation>&amp;Alle Seiten</translation>
    </message>
    <message>
        <source>&amp;Blocks</source>
        <translation>&amp;Lagen</translation>
    </message>
    <message>
        <source>First block</source>
        <translation>Erste Lage</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Last block</source>
        <translation>Letzte Lage</translation>
    </message>
    <message>
        <source>C&amp;hosen sheets, both sides each, to print again</source>
        <translation>Gewählte &amp;Bogen, je beide Seiten, zum Nachdrucken</translation>
    </message>
    <message>
        <source>Sheets to print</source>
        <translation>Zu druckende Bogen</translation>
    </message>
    <message>
        <source>Block %1 · sheet %2</source>
        <translation>Lage %1 · Bogen %2</translation>
    </message>
    <message>
        <source>Print:</source>
        <translation>Drucken:</translation>
    </message>
</context>
<context>
    <name>sheets::SettingsPanel</name>
    <message>
        <source>Folio: folded once, 4 pages a sheet</source>
        <translation>Folio: einmal gefalzt, 4 Seiten je Bogen</translation>
    </message>
    <message>
        <source>Quarto: folded twice, 8 pages a sheet</source>
        <translation>Quart: zweimal gefalzt, 8 Seiten je Bogen</translation>
    </message>
    <message>
        <source>Octavo: folded three times, 16 pages a sheet</source>
        <translation>Oktav: dreimal gefalzt, 16 Seiten je Bogen</translation>
    </message>
    <message>
        <source> sheets</source>
        <translation> Bogen</translation>
    </message>
    <message>
        <source>The fewest sheets a block (signature) may have. Within the range, the size is chosen that leaves the fewest blank pages.</source>
        <translation>Die wenigsten Bogen, die eine Lage haben darf. Innerhalb des Bereichs wird die Größe gewählt, die die wenigsten leeren Seiten lässt.</translation>
    </message>
    <message>
        <source>The most sheets a block may have. Four to eight fold and sew cleanly; thick paper wants fewer.</source>
        <translation>Die meisten Bogen, die eine Lage haben darf. Vier bis acht lassen sich sauber falzen und heften; dickes Papier verlangt weniger.</translation>
    </message>
    <message>
        <source>One fi&amp;xed size</source>
        <translation>Eine feste Größe</translation>
    </message>
    <message>
        <source>Every block as large as the fewest; only the last one may be smaller.</source>
        <translation>Alle Lagen mit der Mindestzahl an Bogen; nur die letzte darf weniger haben.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source> at each end</source>
        <translation> an jedem Ende</translation>
    </message>
    <message>
        <source>Blank leaves (flyleaves) before the first page and after the last, two blank pages each.</source>
        <translation>Leerblätter in der ersten und der letzten Lage, vor der ersten und nach der letzten Seite, je zwei leere Seiten (kein Vorsatz: das ist ein eigener gefalzter Bogen zwischen Buchblock und Decke).</translation>
    </message>
    <message>
        <source>F&amp;lyleaves:</source>
        <translation>&amp;Leerblätter:</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>Tabloid</source>
        <translation>Tabloid</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Eigene Größe</translation>
    </message>
    <message>
        <source>Paper width</source>
        <translation>Papierbreite</translation>
    </message>
    <message>
        <source>Paper height</source>
        <translation>Papierhöhe</translation>
    </message>
    <message>
        <source>Unit of the paper size</source>
        <translation>Einheit der Papiergröße</translation>
    </message>
    <message>
        <source>The sheet&apos;s height.</source>
        <translation>Die Höhe des Bogens.</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Both sides, flip on the short edge</source>
        <translation>Beidseitig, an der kurzen Kante wenden</translation>
    </message>
    <message>
        <source>Both sides, flip on the long edge</source>
        <translation>Beidseitig, an der langen Kante wenden</translation>
    </message>
    <message>
        <source>By hand: the fronts, then the backs</source>
        <translation>Von Hand: erst alle Vorderseiten, dann die Rückseiten</translation>
    </message>
    <message>
        <source>How the printer prints the backs. Without two-sided printing, print by hand: each block&apos;s fronts, then the stack put back for its backs.</source>
        <translation>Wie der Drucker die Rückseiten druckt. Ohne beidseitigen Druck: manueller Duplexdruck, je Lage erst alle Vorderseiten, dann die Rückseiten von Hand einlegen.</translation>
    </message>
    <message>
        <source>&amp;Duplex:</source>
        <translation>&amp;Beidseitig:</translation>
    </message>
    <message>
        <source>&amp;Backs outermost first</source>
        <translation>Rückseiten vom &amp;äußersten Bogen an</translation>
    </message>
    <message>
        <source>For a printed stack that goes back into the printer turned over; a stack put back as it lay needs the backs innermost first. The test sheet shows which.</source>
        <translation>Für einen bedruckten Stapel, der gewendet in den Drucker zurückkommt; ein Stapel, der ungewendet eingelegt wird, braucht die Rückseiten vom innersten Bogen an. Der Testbogen zeigt, welches gilt.</translation>
    </message>
    <message>
        <source>The white the printer leaves at each edge of the paper. Every mark stays inside it.</source>
        <translation>Der weiße Rand, den der Drucker an jeder Papierkante lässt. Alle Marken bleiben innerhalb.</translation>
    </message>
    <message>
        <source>Saves each block as a numbered file of its own, to print one at a time.</source>
        <translation>Speichert jede Lage als eigene, nummerierte Datei, um sie einzeln zu drucken.</translation>
    </message>
    <message>
        <source>Fitted to its place</source>
        <translation>In ihren Platz eingepasst</translation>
    </message>
    <message>
        <source>At its own size</source>
        <translation>In Originalgröße</translation>
    </message>
    <message>
        <source>Fitted, each page is enlarged or reduced to fill its place on the sheet; at its own size, it is only reduced where it is too large.</source>
        <translation>Eingepasst wird jede Seite vergrößert oder verkleinert, bis sie ihren Platz auf dem Bogen füllt; in Originalgröße wird sie nur verkleinert, wo sie zu groß ist.</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>&amp;Skalierung:</translation>
    </message>
    <message>
        <source>Centred in its place</source>
        <translation>Mittig in ihrem Platz</translation>
    </message>
    <message>
        <source>Against the fold</source>
        <translation>Am Falz</translation>
    </message>
    <message>
        <source>Where a page smaller than its place sits. Against the fold, the margin goes to the fore-edge, where the block is trimmed.</source>
        <translation>Wo eine Seite sitzt, die kleiner als ihr Platz ist. Am Falz geht der Rand zum Vorderschnitt, wo der Buchblock beschnitten wird.</translation>
    </message>
    <message>
        <source>&amp;Alignment:</source>
        <translation>A&amp;usrichtung:</translation>
    </message>
    <message>
        <source>Space kept free on each side of the fold, for the sewing and the spine.</source>
        <translation>Freier Raum auf jeder Seite des Falzes, für Heftung und Rücken.</translation>
    </message>
    <message>
        <source>&amp;Gutter:</source>
        <translation>Bu&amp;ndsteg:</translation>
    </message>
    <message>
        <source>&amp;Creep:</source>
        <translation>&amp;Verdrängungsausgleich:</translation>
    </message>
    <message>
        <source>Fold and c&amp;rop marks</source>
        <translation>Fal&amp;z- und Schneidmarken</translation>
    </message>
    <message>
        <source>Short lines at the ends of each fold, and at the corners of pages smaller than their place.</source>
        <translation>Kurze Striche an den Enden jedes Falzes und an den Ecken von Seiten, die kleiner als ihr Platz sind.</translation>
    </message>
    <message>
        <source>A numbered bar on each block&apos;s spine, one step lower each block: gathered in order, they form a staircase.</source>
        <translation>Ein nummerierter Balken auf dem Rücken jeder Lage, mit jeder Lage eine Stufe tiefer: in der richtigen Folge zusammengetragen, bilden sie eine Treppe.</translation>
    </message>
    <message>
        <source>no tapes</source>
        <translation>keine Bänder</translation>
    </message>
    <message>
        <source>Tapes lie between the kettle stitches at head and tail, so they need three stations or more.</source>
        <translation>Die Bänder liegen zwischen den Fitzbünden an Kopf und Fuß, deshalb brauchen sie drei Heftstellen oder mehr.</translation>
    </message>
    <message>
        <source>Each side of the sheet must be from %1 to %2 mm.</source>
        <translation>Jede Seite des Bogens muss zwischen %1 und %2 mm lang sein.</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>On the left, pages turning to the left</source>
        <translation>Links, nach links umgeblättert</translation>
    </message>
    <message>
        <source>On the right, for right-to-left books</source>
        <translation>Rechts, für Bücher von rechts nach links</translation>
    </message>
    <message>
        <source>At the head, pages turning upwards</source>
        <translation>Am Kopf, nach oben umgeblättert</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>Second to last, where it is least seen</source>
        <translation>Als vorletzte, wo sie am wenigsten auffällt</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Zuerst</translation>
    </message>
    <message>
        <source>Where the book is bound. On the right, the first page is on top with the spine on the right, as Arabic, Hebrew and Japanese books are read; at the head, the pages stand one above the other, as a calendar&apos;s.</source>
        <translation>Wo das Buch gebunden wird. Rechts liegt die erste Seite oben und der Rücken rechts, wie arabische, hebräische und japanische Bücher gelesen werden; am Kopf stehen die Seiten übereinander wie die eines Kalenders.</translation>
    </message>
    <message>
        <source>Sp&amp;ine:</source>
        <translation>Rüc&amp;ken:</translation>
    </message>
    <message>
        <source>All of them</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>The document&apos;s pages the book is made of, in order, comma separated: 3-40, or 1,blank,2- for a blank page after the first. Runs may go backwards (10-1) and repeat pages.</source>
        <translation>Die Seiten des Dokuments, aus denen das Buch besteht, in ihrer Folge, durch Kommas getrennt: 3-40, oder 1,blank,2- für eine leere Seite nach der ersten. Folgen dürfen rückwärts laufen (10-1) und Seiten wiederholen.</translation>
    </message>
    <message>
        <source>Pages &amp;used:</source>
        <translation>Sei&amp;tenliste:</translation>
    </message>
    <message>
        <source>Where the block with fewer sheets goes. Printers put it second to last, where it is least seen and the book still ends on a full block.</source>
        <translation>Wohin die Lage mit weniger Bogen kommt. Druckereien legen sie als vorletzte, wo sie am wenigsten auffällt und das Buch noch mit einer vollen Lage endet.</translation>
    </message>
    <message>
        <source>Fold sheets one b&amp;y one and inset them</source>
        <translation>Bogen einzeln falzen und &amp;ineinanderstecken</translation>
    </message>
    <message>
        <source>Each sheet of a block folded on its own and the folded sheets set one inside the other, the first outside, rather than folding the block as one stack.</source>
        <translation>Jeder Bogen einer Lage wird für sich gefalzt, und die gefalzten Bogen werden ineinandergesteckt, der erste außen, statt die Lage als einen Stapel zu falzen.</translation>
    </message>
    <message>
        <source>The paper the sheets are printed on: landscape in folio and octavo, portrait in quarto, the other way round with the spine at the head. The pages are fitted onto it.</source>
        <translation>Das Papier, auf das die Bogen gedruckt werden: quer in Folio und Oktav, hochkant in Quart, mit dem Rücken am Kopf umgekehrt. Die Seiten werden darauf eingepasst.</translation>
    </message>
    <message>
        <source>The sheet&apos;s width; the sheet is turned as the fold needs.</source>
        <translation>Die Breite des Bogens; er wird gedreht, wie es die Falzung verlangt.</translation>
    </message>
    <message>
        <source>from the page</source>
        <translation>nach der Seite</translation>
    </message>
    <message>
        <source>The outer stations&apos; distance from head and tail. From the page: a fourteenth of the page&apos;s height, 10 to 20 mm.</source>
        <translation>Der Abstand der äußeren Heftstellen von Kopf und Fuß. Nach der Seite: ein Vierzehntel der Seitenhöhe, 10 bis 20 mm.</translation>
    </message>
    <message>
        <source>Sewing on tapes this wide: each station between the kettle stitches at head and tail is marked as a pair of holes, 1 mm wider apart than the tape.</source>
        <translation>Heften auf Bänder dieser Breite: jede Heftstelle zwischen den Fitzbünden an Kopf und Fuß wird als Paar von Stichlöchern markiert, 1 mm weiter auseinander als das Band breit ist.</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Lagen</translation>
    </message>
    <message>
        <source>Paper and printer</source>
        <translation>Papier und Drucker</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Binder&apos;s marks</source>
        <translation>Marken für den Buchbinder</translation>
    </message>
    <message>
        <source>F&amp;old:</source>
        <translation>&amp;Falzung:</translation>
    </message>
    <message>
        <source>Fe&amp;west a block:</source>
        <translation>&amp;Mindestens je Lage:</translation>
    </message>
    <message>
        <source>&amp;Most a block:</source>
        <translation>Hö&amp;chstens je Lage:</translation>
    </message>
    <message>
        <source>Short bloc&amp;k:</source>
        <translation>&amp;Ort der schwächeren Lage:</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>Printer margin:</source>
        <translation>D&amp;ruckerrand:</translation>
    </message>
    <message>
        <source>One file per block</source>
        <translation>Eine Datei &amp;je Lage</translation>
    </message>
    <message>
        <source>Colla&amp;tion marks on the spine</source>
        <translation>Flattermarken auf dem R&amp;ücken</translation>
    </message>
    <message>
        <source>Sewi&amp;ng stations:</source>
        <translation>Heftstellen:</translation>
    </message>
    <message>
        <source>Sewing margin:</source>
        <translation>Abstand Fitzbund–Kopf/Fuß:</translation>
    </message>
    <message>
        <source>Tapes:</source>
        <translation>Bänder:</translation>
    </message>
    <message>
        <source>Crop box: as a viewer shows it</source>
        <translation>Crop-Rahmen: wie ein Betrachter sie zeigt</translation>
    </message>
    <message>
        <source>Trim box: the finished page</source>
        <translation>Trim-Rahmen: die beschnittene Seite</translation>
    </message>
    <message>
        <source>Media box: all of the page</source>
        <translation>Media-Rahmen: die ganze Seite</translation>
    </message>
    <message>
        <source>Bleed box</source>
        <translation>Bleed-Rahmen</translation>
    </message>
    <message>
        <source>Art box</source>
        <translation>Art-Rahmen</translation>
    </message>
    <message>
        <source>Which of each page&apos;s boxes fills its place: what a viewer shows, or the finished page, its trim box, for pictures printed to the edge. A page without that box takes its crop box.</source>
        <translation>Welcher Rahmen jeder Seite ihren Platz füllt: was ein Betrachter zeigt, oder die beschnittene Seite, ihr Trim-Rahmen, für Bilder bis an den Rand. Eine Seite ohne diesen Rahmen nimmt ihren Crop-Rahmen.</translation>
    </message>
    <message>
        <source>Page box:</source>
        <translation>Seitenrahmen:</translation>
    </message>
    <message>
        <source>How much of what a page draws beyond its trim box is printed where the book is cut: head, tail and fore-edge; never across the spine or onto another page.</source>
        <translation>Wie viel von dem, was eine Seite jenseits ihres Trim-Rahmens zeichnet, gedruckt wird, wo das Buch beschnitten wird: an Kopf, Fuß und Vorderschnitt; nie über den Rücken oder auf eine andere Seite.</translation>
    </message>
    <message>
        <source>Bleed:</source>
        <translation>Anschnitt:</translation>
    </message>
    <message>
        <source>Left beyond each page&apos;s finished edge at head, tail and fore-edge, to be cut off once the block is sewn. Automatic paper grows by it; named paper makes the pages smaller.</source>
        <translation>Bleibt jenseits der fertigen Kante jeder Seite an Kopf, Fuß und Vorderschnitt stehen und wird abgeschnitten, wenn der Block geheftet ist. Automatisches Papier wächst um sie; benanntes Papier macht die Seiten kleiner.</translation>
    </message>
    <message>
        <source>Trim allowance:</source>
        <translation>Beschnittzugabe:</translation>
    </message>
    <message>
        <source>Back shift to the right</source>
        <translation>Rückseitenversatz nach rechts</translation>
    </message>
    <message>
        <source>Back shift down</source>
        <translation>Rückseitenversatz nach unten</translation>
    </message>
    <message>
        <source>right </source>
        <translation>rechts </translation>
    </message>
    <message>
        <source>down </source>
        <translation>unten </translation>
    </message>
    <message>
        <source>How far this printer prints the backs off their fronts, as read off the test sheet&apos;s scales: to the right and down as seen on the front. Every back moves as much the other way.</source>
        <translation>Wie weit dieser Drucker die Rückseiten gegen ihre Vorderseiten versetzt druckt, abgelesen an den Skalen des Testbogens: nach rechts und nach unten, von der Vorderseite aus gesehen. Jede Rückseite rückt ebenso weit in die Gegenrichtung.</translation>
    </message>
    <message>
        <source>Back shift:</source>
        <translation>Rückseitenversatz:</translation>
    </message>
    <message>
        <source>Single leaves: cut once, 4 pages a sheet</source>
        <translation>Einzelblätter: einmal geschnitten, 4 Seiten je Bogen</translation>
    </message>
    <message>
        <source>Japanese fold: one side, 2 pages a sheet</source>
        <translation>Japanischer Falz: einseitig, 2 Seiten je Bogen</translation>
    </message>
    <message>
        <source>Zine: one side, 8 pages a sheet</source>
        <translation>Zine: einseitig, 8 Seiten je Bogen</translation>
    </message>
    <message>
        <source>How often each sheet is folded. Quarto and octavo blocks are folded as one stack, or sheet by sheet and inset, and their head and fore-edge folds cut open. Single leaves are not folded but cut, for glued books. The Japanese fold prints each sheet on one side and folds it once, print outside, the fold at the fore-edge, for stab-bound books. A zine is one sheet printed on one side, slit and folded into a booklet of 8 pages. The block sizes follow the fold until you set them.</source>
        <translation>Wie oft jeder Bogen gefalzt wird. Lagen in Quart und Oktav werden als ein Stapel gefalzt oder Bogen für Bogen und ineinandergesteckt, und ihre Kopf- und Vorderschnittfalze aufgeschnitten. Einzelblätter werden nicht gefalzt, sondern geschnitten, für geklebte Bücher. Der japanische Falz bedruckt jeden Bogen einseitig und falzt ihn einmal, den Druck außen, der Falz am Vorderschnitt, für japanisch gebundene Bücher. Ein Zine ist ein einseitig bedruckter Bogen, eingeschnitten und zu einem Heft von 8 Seiten gefaltet. Die Lagengrößen folgen dem Falz, bis Sie sie festlegen.</translation>
    </message>
    <message>
        <source>Sewing stations marked across the fold of each block&apos;s centre spread, to pierce the holes. With the Japanese fold, the stab holes along the spine, marked on the first leaf.</source>
        <translation>Heftstellen, quer über den Falz der Lagenmitte markiert, um die Löcher zu stechen. Beim japanischen Falz die Stichlöcher längs des Rückens, auf dem ersten Blatt markiert.</translation>
    </message>
    <message>
        <source>With the Japanese fold: how far the stab holes lie from the spine&apos;s edge.</source>
        <translation>Beim japanischen Falz: wie weit die Stichlöcher von der Rückenkante entfernt liegen.</translation>
    </message>
    <message>
        <source>Stab holes from the spine:</source>
        <translation>Stichlöcher vom Rücken:</translation>
    </message>
    <message>
        <source>Automatic: as the pages need it</source>
        <translation>Automatisch: wie die Seiten es brauchen</translation>
    </message>
    <message>
        <source>Blocks printed side by side or one above the other on each sheet, cut apart once printed: to fold with the grain, or to use larger paper. The summary says which way the sheet is cut.</source>
        <translation>Lagen, die auf jedem Bogen nebeneinander oder übereinander gedruckt und nach dem Druck auseinandergeschnitten werden: um mit der Laufrichtung zu falzen oder größeres Papier zu nutzen. Die Zusammenfassung sagt, wie der Bogen geschnitten wird.</translation>
    </message>
    <message>
        <source>Blocks a sheet:</source>
        <translation>Lagen je Bogen:</translation>
    </message>
    <message>
        <source>Cover and case</source>
        <translation>Umschlag und Buchdecke</translation>
    </message>
    <message>
        <source>Creep: the inner sheets of a folded block stand out at the fore-edge. Their pages move towards the fold so that every page keeps its fore-edge margin once the block is trimmed: the innermost sheet&apos;s by this much, the others in proportion. Fold a blank dummy and measure the step at the fore-edge; without it, the paper&apos;s thickness under Cover and case gives the creep.</source>
        <translation>Verdrängung: Die inneren Bogen einer gefalzten Lage stehen am Vorderschnitt vor. Ihre Seiten rücken zum Falz, damit jede Seite ihren Rand am Vorderschnitt behält, sobald der Block beschnitten ist: die des innersten Bogens um so viel, die anderen anteilig. Falzen Sie einen leeren Blindband und messen Sie die Stufe am Vorderschnitt; ohne sie ergibt die Papierstärke unter Umschlag und Buchdecke die Verdrängung.</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>nicht angegeben</translation>
    </message>
    <message>
        <source>One sheet&apos;s thickness: measure a stack of 100 and divide. It gives the block&apos;s thickness for the spine, and the creep of folded sections where no creep is given.</source>
        <translation>Die Stärke eines Blatts: messen Sie einen Stapel von 100 und teilen Sie. Sie ergibt die Stärke des Buchblocks für den Rücken, und die Verdrängung gefalzter Lagen, wo keine angegeben ist.</translation>
    </message>
    <message>
        <source>Paper thickness:</source>
        <translation>Papierstärke:</translation>
    </message>
    <message>
        <source>What the thread adds at the spine of each sewn section: 0.3 mm for waxed linen thread 25/3.</source>
        <translation>Was der Faden am Rücken jeder gehefteten Lage aufträgt: 0,3 mm für gewachsten Leinenzwirn 25/3.</translation>
    </message>
    <message>
        <source>Thread at each section:</source>
        <translation>Faden je Lage:</translation>
    </message>
    <message>
        <source>from the paper</source>
        <translation>aus dem Papier</translation>
    </message>
    <message>
        <source>The text block&apos;s thickness as measured, pressed, instead of working it out from the paper and the thread.</source>
        <translation>Die gemessene Stärke des gepressten Buchblocks, statt sie aus Papier und Faden zu berechnen.</translation>
    </message>
    <message>
        <source>Block thickness:</source>
        <translation>Blockstärke:</translation>
    </message>
    <message>
        <source>The document&apos;s first and last pages (with 2, the first two and the last two: the cover&apos;s insides) leave the blocks and are saved as a wrap-around cover, its spine as wide as the block is thick.</source>
        <translation>Die erste und die letzte Seite des Dokuments (mit 2 die ersten zwei und die letzten zwei: die Innenseiten des Umschlags) verlassen die Lagen und werden als umlaufender Umschlag gespeichert, sein Rücken so breit, wie der Buchblock stark ist.</translation>
    </message>
    <message>
        <source>A page of the document printed turned on the cover&apos;s spine, its head towards the front.</source>
        <translation>Eine Seite des Dokuments, gedreht auf den Rücken des Umschlags gedruckt, ihr Kopf zur Vorderseite.</translation>
    </message>
    <message>
        <source>Spine page:</source>
        <translation>Rückenseite:</translation>
    </message>
    <message>
        <source>Cutting template for a case (hard cover)</source>
        <translation>Zuschnittvorlage für eine Buchdecke (fester Einband)</translation>
    </message>
    <message>
        <source>Saves a template at actual size of the boards, the spine strip and the covering material, over as many sheets as it takes.</source>
        <translation>Speichert eine Vorlage in Originalgröße der Deckel, der Rückeneinlage und des Bezugs, über so viele Bogen, wie sie braucht.</translation>
    </message>
    <message>
        <source>The boards&apos; thickness.</source>
        <translation>Die Stärke der Deckel.</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>Deckel:</translation>
    </message>
    <message>
        <source>How far the boards stand out beyond the block at head, tail and fore-edge.</source>
        <translation>Wie weit die Deckel am Kopf, am Fuß und am Vorderschnitt über den Buchblock stehen.</translation>
    </message>
    <message>
        <source>Square:</source>
        <translation>Kante:</translation>
    </message>
    <message>
        <source>from the board</source>
        <translation>aus dem Deckel</translation>
    </message>
    <message>
        <source>The gap between each board and the spine strip, where the case bends. From the board: twice its thickness and 2 mm.</source>
        <translation>Der Abstand zwischen jedem Deckel und der Rückeneinlage, wo die Buchdecke sich biegt. Aus dem Deckel: seine doppelte Stärke und 2 mm.</translation>
    </message>
    <message>
        <source>Joint:</source>
        <translation>Falz:</translation>
    </message>
    <message>
        <source>The covering material turned in over the boards&apos; edges.</source>
        <translation>Der Bezug, über die Kanten der Deckel eingeschlagen.</translation>
    </message>
    <message>
        <source>Turn-in:</source>
        <translation>Einschlag:</translation>
    </message>
    <message>
        <source>Cover pages at each end:</source>
        <translation>Umschlagseiten an jedem Ende:</translation>
    </message>
</context>
<context>
    <name>sheets::SheetsWindow</name>
    <message>
        <source>Lagomat Sheets</source>
        <translation>Lagomat Sheets</translation>
    </message>
    <message>
        <source>Puts back the settings that lagomat-impose starts with.</source>
        <translation>Stellt die Einstellungen wieder her, mit denen lagomat-impose beginnt.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Open a PDF (Ctrl+O) or drop one here to see its sheets.</source>
        <translation>Öffnen Sie ein PDF (Strg+O) oder ziehen Sie eines hierher, um seine Bogen zu sehen.</translation>
    </message>
    <message>
        <source>Side shown</source>
        <translation>Angezeigte Seite</translation>
    </message>
    <message>
        <source>Sides</source>
        <translation>Bogenseiten</translation>
    </message>
    <message>
        <source>Every side of every sheet, in the order the printer prints them.</source>
        <translation>Jede Seite jedes Bogens, in der Reihenfolge, in der der Drucker sie druckt.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter …</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>An &amp;Breite anpassen</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Fit &amp;Side</source>
        <translation>Ganze Bogen&amp;seite</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>&amp;Next Side</source>
        <translation>&amp;Nächste Bogenseite</translation>
    </message>
    <message>
        <source>&amp;Previous Side</source>
        <translation>&amp;Vorige Bogenseite</translation>
    </message>
    <message>
        <source>S&amp;ettings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>&amp;Voreinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Lagomat Sheets</source>
        <translation>Ü&amp;ber Lagomat Sheets</translation>
    </message>
    <message>
        <source>About Lagomat Sheets</source>
        <translation>Über Lagomat Sheets</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Lagomat Sheets&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Imposes a PDF as folded blocks (signatures) for hand binding: every side of every sheet, ready to print.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Lagomat Sheets&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Schießt ein PDF als gefalzte Lagen für die Handbindung aus: jede Seite jedes Bogens, bereit zum Druck.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 — Lagomat Sheets</source>
        <translation>%1 — Lagomat Sheets</translation>
    </message>
    <message>
        <source>That password does not open “%1”. Try again:</source>
        <translation>Dieses Passwort öffnet „%1“ nicht. Noch einmal:</translation>
    </message>
    <message>
        <source>“%1” is protected. Its password:</source>
        <translation>„%1“ ist geschützt. Sein Passwort:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Print the fronts of block %1:</source>
        <translation>Die Vorderseiten von Lage %1 drucken:</translation>
    </message>
    <message>
        <source>Side %1 of %2: %3</source>
        <translation>Bogenseite %1 von %2: %3</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Saved %1 files, one a block, %2 to %3</source>
        <translation>%1 Dateien gespeichert, eine je Lage, %2 bis %3</translation>
    </message>
    <message>
        <source>%1 are not of this save, but numbered like its files; remove them before printing them all.</source>
        <translation>%1 stammen nicht aus diesem Speichern, sind aber wie seine Dateien nummeriert; entfernen Sie sie, bevor Sie alle drucken.</translation>
    </message>
    <message>
        <source>Open a PDF</source>
        <translation>Ein PDF öffnen</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf);;All files (*)</source>
        <translation>PDF-Dokumente (*.pdf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save the sheets</source>
        <translation>Die Bogen speichern</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken …</translation>
    </message>
    <message>
        <source>Print &amp;Test Sheet…</source>
        <translation>&amp;Testbogen drucken …</translation>
    </message>
    <message>
        <source>Printing by hand</source>
        <translation>Manueller Duplexdruck</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Stopped; nothing more was sent to the printer.</source>
        <translation>Abgebrochen; nichts weiter wurde an den Drucker geschickt.</translation>
    </message>
    <message>
        <source>the default printer</source>
        <translation>den Standarddrucker</translation>
    </message>
    <message>
        <source>Sent to %1 as job %2.</source>
        <translation>An %1 geschickt als Auftrag %2.</translation>
    </message>
    <message>
        <source>Sent to %1 as jobs %2 to %3.</source>
        <translation>An %1 geschickt als Aufträge %2 bis %3.</translation>
    </message>
    <message>
        <source>Print the Test Sheet</source>
        <translation>Den Testbogen drucken</translation>
    </message>
    <message>
        <source>Looking for printers…</source>
        <translation>Drucker werden gesucht …</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Voreinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Puts back the settings from before Restore defaults.</source>
        <translation>Stellt die Einstellungen von vor „Voreinstellungen wiederherstellen“ wieder her.</translation>
    </message>
    <message>
        <source>The settings are back to their defaults.</source>
        <translation>Die Einstellungen sind wieder auf ihren Voreinstellungen.</translation>
    </message>
    <message>
        <source>The sheets shown are those of the last settings that worked: they are out of date.</source>
        <translation>Die gezeigten Bogen sind die der letzten Einstellungen, die gingen: sie sind nicht mehr aktuell.</translation>
    </message>
    <message>
        <source>Out of date · %1</source>
        <translation>Nicht aktuell · %1</translation>
    </message>
    <message>
        <source>&amp;Guides</source>
        <translation>&amp;Hilfslinien</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Shows over each side the page each place becomes and where it is folded; never printed or saved.</source>
        <translation>Zeigt über jeder Bogenseite, welche Buchseite jeder Platz wird und wo gefalzt wird; wird nie gedruckt oder gespeichert.</translation>
    </message>
    <message>
        <source>&amp;Book Spreads</source>
        <translation>&amp;Aufgeschlagenes Buch</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Shows the book as folding the printed sheets makes it, spread by spread.</source>
        <translation>Zeigt das Buch, wie das Falzen der gedruckten Bogen es ergibt, Doppelseite für Doppelseite.</translation>
    </message>
    <message>
        <source>&amp;Printing Guide</source>
        <translation>&amp;Druckanleitung</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Alt with the underlined letter of a setting goes to it.</source>
        <translation>Alt mit dem unterstrichenen Buchstaben einer Einstellung springt zu ihr.</translation>
    </message>
    <message>
        <source>The printing guide is not installed here; it is %1 in the folder docs of Lagomat&apos;s sources.</source>
        <translation>Die Druckanleitung ist hier nicht installiert; sie ist %1 im Ordner docs der Quellen von Lagomat.</translation>
    </message>
    <message>
        <source>Printing Guide</source>
        <translation>Druckanleitung</translation>
    </message>
    <message>
        <source>Backs shifted %1 mm right and %2 mm down, as last printed on %3: the sheets are made again, then sent.</source>
        <translation>Rückseiten um %1 mm nach rechts und %2 mm nach unten versetzt, wie zuletzt auf %3 gedruckt: die Bogen werden neu ausgeschossen, dann geschickt.</translation>
    </message>
    <message>
        <source>Nothing was sent: the sheets could not be made again with that printer&apos;s shift.</source>
        <translation>Nichts wurde geschickt: die Bogen ließen sich mit dem Versatz dieses Druckers nicht neu ausschießen.</translation>
    </message>
    <message>
        <source>Nothing was sent: the back shift changed before the sheets were made again.</source>
        <translation>Nichts wurde geschickt: der Rückseitenversatz hat sich geändert, bevor die Bogen neu ausgeschossen waren.</translation>
    </message>
    <message>
        <source>Print the fronts of blocks %1–%2:</source>
        <translation>Die Vorderseiten der Lagen %1–%2 drucken:</translation>
    </message>
    <message>
        <source>Saved %1 files, one for each %2 blocks printed together, %3 to %4</source>
        <translation>%1 Dateien gespeichert, eine für je %2 zusammen gedruckte Lagen, %3 bis %4</translation>
    </message>
    <message>
        <source>%1, with %2</source>
        <translation>%1, mit %2</translation>
    </message>
</context>
</TS>
