<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Wording</name>
    <message>
        <source>A gutter of %1 mm and a creep of %2 mm leave no room for the pages on a sheet %3 × %4 mm. Make the gutter or the creep smaller, or choose larger paper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gutter of %1 mm leaves no room for the pages on a sheet %2 × %3 mm. Make the gutter smaller or choose larger paper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A printer margin of %1 mm leaves no room for the marks on a sheet %2 × %3 mm. Make the printer margin smaller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not a PDF file. Open the document as a PDF; most programs can export or print to one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is damaged beyond repair. Export or download the PDF again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” was not opened: it is protected by a password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That password does not open “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” forbids printing; only its owner&apos;s password lifts that. Open it with that password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is no longer there. It may have been moved or deleted; open it from where it is now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” cannot be read. Check that it can be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is a folder. Open the PDF file itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” has no pages, so there is nothing to print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first page of “%1” has no size to take the paper from. Choose a paper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” was not saved: the folder %2 does not exist. Choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” was not saved: %2. Choose another name or folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” was not saved: %2. Free some space in %3 and save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is a folder. Choose a file name to save to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is the document itself, which is never written over. Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is too large for the memory available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imposing “%1” was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” could not be imposed because of a fault in Lagomat Sheets. Please report it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>“%1” is damaged and was repaired (%n problem(s)). Check every sheet before printing.</source>
        <translation>
            <numerusform>“%1” is damaged and was repaired (%n problem). Check every sheet before printing.</numerusform>
            <numerusform>“%1” is damaged and was repaired (%n problems). Check every sheet before printing.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s) of “%1” have no size of their own and are shown at Letter size, as viewers show them.</source>
        <translation>
            <numerusform>%n page of “%1” has no size of its own and is shown at Letter size, as viewers show it.</numerusform>
            <numerusform>%n pages of “%1” have no size of their own and are shown at Letter size, as viewers show them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s) of “%1” are turned by other than quarter turns and are placed at the nearest quarter turn.</source>
        <translation>
            <numerusform>%n page of “%1” is turned by other than quarter turns and is placed at the nearest quarter turn.</numerusform>
            <numerusform>%n pages of “%1” are turned by other than quarter turns and are placed at the nearest quarter turn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1&lt;/b&gt;: %n page(s)</source>
        <translation>
            <numerusform>&lt;b&gt;%1&lt;/b&gt;: %n page</numerusform>
            <numerusform>&lt;b&gt;%1&lt;/b&gt;: %n pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n flyleaf(s) at each end</source>
        <translation>
            <numerusform>, %n flyleaf at each end</numerusform>
            <numerusform>, %n flyleaves at each end</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n block(s)</source>
        <translation>
            <numerusform>%n block</numerusform>
            <numerusform>%n blocks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>of %n sheet(s)</source>
        <translation>
            <numerusform>of %n sheet</numerusform>
            <numerusform>of %n sheets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and a last one of %n</source>
        <translation>
            <numerusform> and a last one of %n</numerusform>
            <numerusform> and a last one of %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sheet(s)</source>
        <translation>
            <numerusform>%n sheet</numerusform>
            <numerusform>%n sheets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n side(s) to print</source>
        <translation>
            <numerusform>%n side to print</numerusform>
            <numerusform>%n sides to print</numerusform>
        </translation>
    </message>
    <message>
        <source>Paper: %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheets are larger than A4 and Letter; to print at home, choose A4 or Letter, which shrinks the pages onto it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheets are no common paper size; to print on A4 or Letter, choose it, which fits the pages onto it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print on both sides, flipping on the short edge, at actual size (no fit to page).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print on both sides, flipping on the long edge, at actual size (no fit to page).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print one side at a time, at actual size (no fit to page), a block at a time: its fronts, then, with the printed stack put back as the test sheet showed, its backs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backs come outermost first, for a stack put back turned over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backs come innermost first, for a stack put back as it lay, not turned over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold each sheet in the middle, its front outside, and nest a block&apos;s sheets, the first outside.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use long-grain paper: the grain runs along the sheet&apos;s long edge, parallel to the spine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use short-grain paper: the grain runs along the sheet&apos;s short edge, parallel to the spine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At their own size, some pages have no room to move by the creep; they were made smaller instead, so their size changes from sheet to sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some pages print at %1% of their size; larger paper or a smaller gutter leaves them more room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The collation marks of %1 blocks do not fit down the spine, so their staircase starts again at the head after every %2 blocks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turned over</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Put the %n printed sheet(s) of block %1 back into the printer %2, then print its backs.</source>
        <translation>
            <numerusform>Put the printed sheet of block %1 back into the printer %2, then print its back.</numerusform>
            <numerusform>Put the %n printed sheets of block %1 back into the printer %2, then print their backs.</numerusform>
        </translation>
    </message>
    <message>
        <source>No default printer is set up. Choose a printer, or set one up in the system&apos;s printer settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no printer “%1” any more. Choose another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer “%1” accepts no jobs now. Let it accept jobs in the system&apos;s printer settings, or choose another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer “%1” is stopped. Start it in the system&apos;s printer settings, or choose another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No print server answers. Start the printing service (CUPS) and print again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer “%1” refused the job: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both sides, flipped on the short edge, on %1, at actual size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both sides, flipped on the long edge, on %1, at actual size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By hand, on %1, at actual size: each block&apos;s fronts, then, once you have put the printed stack back, its backs. Lagomat Sheets asks before each run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FRONT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed on both sides: the printer flips on the short edge. Choose Duplex: Both sides, flip on the short edge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By hand, on the other side: put printed stacks back as they lay, not turned over. Choose Duplex: By hand, without Backs outermost first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By hand, on the side of FRONT: put printed stacks back turned over and choose Backs outermost first; print this sheet that way once more to see the back stand upright.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed on both sides: the printer flips on the long edge. Choose Duplex: Both sides, flip on the long edge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By hand, on the other side: put printed stacks back as they lay, not turned over, but end for end, the other edge first. Choose Duplex: By hand, without Backs outermost first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved setting “%1” could not be used; it is back to its default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, about %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These settings do not go together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block %1 of %2: its fronts are printing. Once they are out: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue sends the backs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block %1 of %2: its backs are printing. Once the block is out, take it away; Continue sends the fronts of block %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>block %1 of %2 fronts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>block %1 of %2 backs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>duplex test sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No page is listed. List pages such as 3-40 or 1,blank,2-.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is no page: list N, N-M, N-, -M or blank, comma separated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of “%2” is larger than 15 m on a side, more than a sheet can be. Check its size in the program that made the PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of “%2” draws more than %3 MiB of content, more than Lagomat Sheets imposes. Check that page in the program that made the PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” was not saved: %2 is a file, not a folder. Choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” was not saved: it is a link to a file that does not exist. Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>“%1” has %n page(s); %2 is past its end.</source>
        <translation>
            <numerusform>“%1” has %n page; %2 is past its end.</numerusform>
            <numerusform>“%1” has %n pages; %2 is past its end.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s) of “%1” have content that cannot be decoded and print what could be read of it, or nothing.</source>
        <translation>
            <numerusform>%n page of “%1” has content that cannot be decoded and prints what could be read of it, or nothing.</numerusform>
            <numerusform>%n pages of “%1” have content that cannot be decoded and print what could be read of it, or nothing.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1&lt;/b&gt;: %n page(s) listed</source>
        <translation>
            <numerusform>&lt;b&gt;%1&lt;/b&gt;: %n page listed</numerusform>
            <numerusform>&lt;b&gt;%1&lt;/b&gt;: %n pages listed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and one of %n second to last</source>
        <translation>
            <numerusform> and one of %n second to last</numerusform>
            <numerusform> and one of %n second to last</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and one of %n first</source>
        <translation>
            <numerusform> and one of %n first</numerusform>
            <numerusform> and one of %n first</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at the head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on the left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the spine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the side fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the head fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the foot fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the fore-edge fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, then %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cut the side and foot folds open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cut the head and fore-edge folds open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sheets folded twice together do not fold cleanly by hand. Fold the sheets one by one and inset them, or make the blocks at most %2 sheets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sheets folded three times together do not fold cleanly by hand. Fold the sheets one by one and inset them, or make the blocks at most %2 sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages wider than tall print at %1% of their size on this paper; with the spine at the head they print at %2%.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages wider than tall print at %1% of their size on this paper; with the spine on the left they print at %2%.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cut the side fold open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cut the head fold open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pages print at %1% of their size, %2 × %3 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pages print at %1% to %2% of their size, the smallest %3 × %4 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplex test sheet of Lagomat Sheets. Print it as the sheets will be printed, at actual size: File, Print Test Sheet sends it set right. The arrow marks the head of this side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a printer that prints both sides: print pages 1 and 2 on the two sides of one sheet, then turn the sheet over like the page of a book, about its left or right edge, and read the back: the words that stand upright say which setting to choose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By hand: print page 1 only. If this side lay face up in the output tray, the printer delivers face up, else face down. Take the sheet from the output tray into the paper tray with the same side up, not turned over, the same edge leading (the arrow tells the edges apart), and print page 2. If page 2 came out on this side too, read its upright words here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as the stack lay, without turning it over (end for end where the test sheet said so)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page 1 is printing. Once it is out, take the sheet from the output tray into the paper tray with the same side up, not turned over, the same edge leading (the arrow ▲ tells the edges apart); Continue prints page 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block %1 · sheet %2 · %3 — %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · turned: the printer turns it back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the bottom edge up onto the top edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the left edge over onto the right edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the right edge over onto the left edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the top edge down onto the bottom edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold each sheet in the middle, its front outside: face down, bring %1. Nest a block&apos;s sheets, the first outside, the spine %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lay each sheet face down, turned as the first, whose page 1 lies underneath with its head away from you, and bring %1, creasing each fold. Set the folded sheets one inside the other, the first outside. Page 1 now lies on top and the spine %2; %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lay each block face down, as a face-down output tray delivers it: its first sheet at the bottom, page 1 underneath with its head away from you, every sheet turned as the first. Bring %1, creasing each fold. Page 1 now lies on top and the spine %2; %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each page&apos;s bleed, up to %1 mm beyond its trim box, is printed at head, tail and fore-edge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once the block is sewn, trim %1 mm off the head, the tail and the fore-edge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scales: hold the printed sheet against the light, this side towards you, the arrow up. Where the back&apos;s two lines cross the scales is how far the printer prints the back off this side, in mm; set them as Back shift, right and down, and every back moves back into place. The sheet is printed turned as the book&apos;s sheets are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>back to the right, mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>back lower, mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once the block is sewn, trim %1 mm off the head and the tail, and the fore-edge flush with the outermost sheet: the creep took all of its allowance there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once the block is sewn, trim %1 mm off the head and the tail and %2 mm off the fore-edge, measured on the outermost sheet: the creep took %3 mm of its allowance there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stack each block&apos;s sheets fronts up, the first on top, page 1 at the top right, and cut the stack once through its middle, from head to foot. Lay the left-hand half under the right-hand one: the leaves lie in reading order, page 1 on top, to be bound on the right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stack each block&apos;s sheets fronts up, the first on top, page 1 in the upper half, and cut the stack once through its middle, from side to side. Lay the lower half under the upper one: the leaves lie in reading order, page 1 on top, to be bound at the head.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stack each block&apos;s sheets fronts up, the first on top, page 1 at the top left, and cut the stack once through its middle, from head to foot. Lay the right-hand half under the left-hand one: the leaves lie in reading order, page 1 on top, to be bound on the left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print on one side only, at actual size (no fit to page).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold each sheet in the middle with its print outside, the left-hand page behind the right-hand one: the fold is the fore-edge, on the left. Stack the folded sheets in the order printed, the first on top: page 1 lies on top and the open edges form the spine, on the right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold each sheet in the middle with its print outside, the lower page behind the upper one: the fold is the foot. Stack the folded sheets in the order printed, the first on top: page 1 lies on top and the open edges form the spine, at the head.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold each sheet in the middle with its print outside, the right-hand page behind the left-hand one: the fold is the fore-edge, on the right. Stack the folded sheets in the order printed, the first on top: page 1 lies on top and the open edges form the spine, on the left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crease each sheet where its pages meet: three creases across its length and one along it, in the middle. Fold it in half across its length, print inside, and cut along the middle crease from the fold to the next crease: between the middle pages only. Open it, fold it in half along its length with its print outside and push its ends together: the slit opens, and the pages close into a booklet of 8, page 1 on the cover, the spine %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pierce the whole book at the %1 stab holes marked on the first leaf, %2 mm from the spine&apos;s edge, and sew through them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sewing margins of %1 mm leave no room along a spine %2 mm long. Make the sewing margin smaller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n sheet(s), %1 blocks a sheet</source>
        <translation>
            <numerusform>%n sheet, %1 blocks a sheet</numerusform>
            <numerusform>%n sheets, %1 blocks a sheet</numerusform>
        </translation>
    </message>
    <message>
        <source>Cut the printed sheets, kept in the order printed, into their %1 parts side by side at the cut marks: from the left, the parts are the next %1 blocks in turn, each part-stack a block.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut the printed sheets, kept in the order printed, into their %1 parts one above the other at the cut marks: from the top, the parts are the next %1 blocks in turn, each part-stack a block.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A part with nothing printed on it belongs to no block: put it aside.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each part cut from it has the grain along its long edge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each part cut from it has the grain along its short edge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n block(s) leave %1 of the %2 parts of every sheet blank; fewer sheets a block make more blocks.</source>
        <translation>
            <numerusform>%n block leaves %1 of the %2 parts of every sheet blank; fewer sheets a block make more blocks.</numerusform>
            <numerusform>%n blocks leave %1 of the %2 parts of every sheet blank; fewer sheets a block make more blocks.</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocks %1–%2 · sheet %3 · %4 — %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Put the %n printed sheet(s) of blocks %1–%2 back into the printer %3, then print their backs.</source>
        <translation>
            <numerusform>Put the %n printed sheet of blocks %1–%2 back into the printer %3, then print their backs.</numerusform>
            <numerusform>Put the %n printed sheets of blocks %1–%2 back into the printer %3, then print their backs.</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocks %1–%2 of %3: their fronts are printing. Once they are out: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks %1–%2 of %3: their backs are printing. Once the sheets are out, take them away to be cut; Continue sends the fronts of %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blocks %1–%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>block %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blocks %1–%2 of %3 fronts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blocks %1–%2 of %3 backs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print one side at a time, at actual size (no fit to page), the blocks that share their sheets at a time: their fronts, then, with the printed stack put back as the test sheet showed, their backs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cover takes all %1 pages of the book and leaves none for its blocks. Take one cover page at each end, or a document with pages between its covers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>“%1” has %n page(s); the spine page %2 is past its end.</source>
        <translation>
            <numerusform>“%1” has %n page; the spine page %2 is past its end.</numerusform>
            <numerusform>“%1” has %n pages; the spine page %2 is past its end.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cover&apos;s spine and the case are as wide as the block is thick. Give the paper&apos;s thickness, or the block&apos;s as measured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1&lt;/b&gt;: %n page(s) inside the cover</source>
        <translation>
            <numerusform>&lt;b&gt;%1&lt;/b&gt;: %n page inside the cover</numerusform>
            <numerusform>&lt;b&gt;%1&lt;/b&gt;: %n pages inside the cover</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 × %3 in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n layer(s) of paper</source>
        <translation>
            <numerusform>%n layer of paper</numerusform>
            <numerusform>%n layers of paper</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n leaf(s) of paper</source>
        <translation>
            <numerusform>%n leaf of paper</numerusform>
            <numerusform>%n leaves of paper</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and the thread of %n sewn section(s)</source>
        <translation>
            <numerusform>%1 and the thread of %n sewn section</numerusform>
            <numerusform>%1 and the thread of %n sewn sections</numerusform>
        </translation>
    </message>
    <message>
        <source>Text block: %1, %2 mm thick as measured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text block: %1, %2 mm thick: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover: %1 with a spine of %2 mm, on %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boards: 2 of %1, %2 mm thick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spine strip: %1, with a joint of %2 mm to each board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Covering material: %1, turned in %2 mm over every edge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the cover on %1, on one side, at actual size. Cut it at the crop marks and fold it round the block at the fold marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the cover&apos;s outside on %1, then put it back as the test sheet showed for its inside, at actual size. Cut it at the crop marks and fold it round the block at the fold marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the cover on %1, on both sides, flipped on the short edge, at actual size. Cut it at the crop marks and fold it round the block at the fold marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The case&apos;s cutting template is at actual size on one sheet of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The case&apos;s cutting template is at actual size on %1 sheets of %2, %3 across and %4 down, each overlapping the next by 10 mm: lay them so that their ringed crosses meet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>back board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>front board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spine strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>covering material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sheet %1 of %2: row %3, column %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cover&apos;s outside is printing. Once it is out, put it back in the printer as the test sheet showed; Continue prints its inside.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cover outside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cover inside</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sheets::BookModel</name>
    <message>
        <source>blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>block %1 · sheet %2 · %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sheets::BookView</name>
    <message>
        <source>Blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every block of the book: choose one to see its spreads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sheets::MessageBar</name>
    <message>
        <source>Close the message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sheets::PrintDialog</name>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printers the print server offers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rinter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By hand, each copy is a run of its own: the stack of one copy goes back for its backs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each copy comes out whole, its sheets in order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is set up. Add one in the system&apos;s printer settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By hand, one copy a run: the printed stack of a copy goes back for its backs. Print again for another copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All sides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hosen sheets, both sides each, to print again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheets to print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block %1 · sheet %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sheets::SettingsPanel</name>
    <message>
        <source>Folio: folded once, 4 pages a sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarto: folded twice, 8 pages a sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Octavo: folded three times, 16 pages a sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fewest sheets a block (signature) may have. Within the range, the size is chosen that leaves the fewest blank pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The most sheets a block may have. Four to eight fold and sew cleanly; thick paper wants fewer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One fi&amp;xed size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every block as large as the fewest; only the last one may be smaller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> at each end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank leaves (flyleaves) before the first page and after the last, two blank pages each.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;lyleaves:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabloid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit of the paper size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet&apos;s height.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both sides, flip on the short edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both sides, flip on the long edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By hand: the fronts, then the backs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the printer prints the backs. Without two-sided printing, print by hand: each block&apos;s fronts, then the stack put back for its backs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Duplex:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Backs outermost first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For a printed stack that goes back into the printer turned over; a stack put back as it lay needs the backs innermost first. The test sheet shows which.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The white the printer leaves at each edge of the paper. Every mark stays inside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves each block as a numbered file of its own, to print one at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fitted to its place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At its own size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fitted, each page is enlarged or reduced to fill its place on the sheet; at its own size, it is only reduced where it is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centred in its place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Against the fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where a page smaller than its place sits. Against the fold, the margin goes to the fore-edge, where the block is trimmed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alignment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space kept free on each side of the fold, for the sewing and the spine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gutter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Creep:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold and c&amp;rop marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short lines at the ends of each fold, and at the corners of pages smaller than their place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A numbered bar on each block&apos;s spine, one step lower each block: gathered in order, they form a staircase.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no tapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tapes lie between the kettle stitches at head and tail, so they need three stations or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each side of the sheet must be from %1 to %2 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the left, pages turning to the left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the right, for right-to-left books</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the head, pages turning upwards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second to last, where it is least seen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the book is bound. On the right, the first page is on top with the spine on the right, as Arabic, Hebrew and Japanese books are read; at the head, the pages stand one above the other, as a calendar&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sp&amp;ine:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All of them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document&apos;s pages the book is made of, in order, comma separated: 3-40, or 1,blank,2- for a blank page after the first. Runs may go backwards (10-1) and repeat pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages &amp;used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the block with fewer sheets goes. Printers put it second to last, where it is least seen and the book still ends on a full block.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold sheets one b&amp;y one and inset them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each sheet of a block folded on its own and the folded sheets set one inside the other, the first outside, rather than folding the block as one stack.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The paper the sheets are printed on: landscape in folio and octavo, portrait in quarto, the other way round with the spine at the head. The pages are fitted onto it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet&apos;s width; the sheet is turned as the fold needs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The outer stations&apos; distance from head and tail. From the page: a fourteenth of the page&apos;s height, 10 to 20 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sewing on tapes this wide: each station between the kettle stitches at head and tail is marked as a pair of holes, 1 mm wider apart than the tape.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper and printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binder&apos;s marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;old:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fe&amp;west a block:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Most a block:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short bloc&amp;k:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer margin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One file per block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colla&amp;tion marks on the spine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sewi&amp;ng stations:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sewing margin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tapes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop box: as a viewer shows it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim box: the finished page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media box: all of the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleed box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which of each page&apos;s boxes fills its place: what a viewer shows, or the finished page, its trim box, for pictures printed to the edge. A page without that box takes its crop box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page box:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much of what a page draws beyond its trim box is printed where the book is cut: head, tail and fore-edge; never across the spine or onto another page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left beyond each page&apos;s finished edge at head, tail and fore-edge, to be cut off once the block is sewn. Automatic paper grows by it; named paper makes the pages smaller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim allowance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back shift to the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back shift down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>down </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far this printer prints the backs off their fronts, as read off the test sheet&apos;s scales: to the right and down as seen on the front. Every back moves as much the other way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back shift:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single leaves: cut once, 4 pages a sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese fold: one side, 2 pages a sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zine: one side, 8 pages a sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How often each sheet is folded. Quarto and octavo blocks are folded as one stack, or sheet by sheet and inset, and their head and fore-edge folds cut open. Single leaves are not folded but cut, for glued books. The Japanese fold prints each sheet on one side and folds it once, print outside, the fold at the fore-edge, for stab-bound books. A zine is one sheet printed on one side, slit and folded into a booklet of 8 pages. The block sizes follow the fold until you set them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sewing stations marked across the fold of each block&apos;s centre spread, to pierce the holes. With the Japanese fold, the stab holes along the spine, marked on the first leaf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the Japanese fold: how far the stab holes lie from the spine&apos;s edge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stab holes from the spine:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic: as the pages need it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks printed side by side or one above the other on each sheet, cut apart once printed: to fold with the grain, or to use larger paper. The summary says which way the sheet is cut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks a sheet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover and case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creep: the inner sheets of a folded block stand out at the fore-edge. Their pages move towards the fold so that every page keeps its fore-edge margin once the block is trimmed: the innermost sheet&apos;s by this much, the others in proportion. Fold a blank dummy and measure the step at the fore-edge; without it, the paper&apos;s thickness under Cover and case gives the creep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One sheet&apos;s thickness: measure a stack of 100 and divide. It gives the block&apos;s thickness for the spine, and the creep of folded sections where no creep is given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper thickness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the thread adds at the spine of each sewn section: 0.3 mm for waxed linen thread 25/3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thread at each section:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from the paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text block&apos;s thickness as measured, pressed, instead of working it out from the paper and the thread.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block thickness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document&apos;s first and last pages (with 2, the first two and the last two: the cover&apos;s insides) leave the blocks and are saved as a wrap-around cover, its spine as wide as the block is thick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A page of the document printed turned on the cover&apos;s spine, its head towards the front.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spine page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutting template for a case (hard cover)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves a template at actual size of the boards, the spine strip and the covering material, over as many sheets as it takes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The boards&apos; thickness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far the boards stand out beyond the block at head, tail and fore-edge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The gap between each board and the spine strip, where the case bends. From the board: twice its thickness and 2 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joint:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The covering material turned in over the boards&apos; edges.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn-in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover pages at each end:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sheets::SheetsWindow</name>
    <message>
        <source>Lagomat Sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts back the settings that lagomat-impose starts with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a PDF (Ctrl+O) or drop one here to see its sheets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every side of every sheet, in the order the printer prints them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit &amp;Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ettings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Lagomat Sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Lagomat Sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Lagomat Sheets&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Imposes a PDF as folded blocks (signatures) for hand binding: every side of every sheet, ready to print.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — Lagomat Sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That password does not open “%1”. Try again:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is protected. Its password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the fronts of block %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1 files, one a block, %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 are not of this save, but numbered like its files; remove them before printing them all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF documents (*.pdf);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print &amp;Test Sheet…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing by hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped; nothing more was sent to the printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the default printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent to %1 as job %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent to %1 as jobs %2 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the Test Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for printers…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts back the settings from before Restore defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings are back to their defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheets shown are those of the last settings that worked: they are out of date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of date · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Guides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows over each side the page each place becomes and where it is folded; never printed or saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Book Spreads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the book as folding the printed sheets makes it, spread by spread.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Printing Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt with the underlined letter of a setting goes to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printing guide is not installed here; it is %1 in the folder docs of Lagomat&apos;s sources.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backs shifted %1 mm right and %2 mm down, as last printed on %3: the sheets are made again, then sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was sent: the sheets could not be made again with that printer&apos;s shift.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was sent: the back shift changed before the sheets were made again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the fronts of blocks %1–%2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1 files, one for each %2 blocks printed together, %3 to %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, with %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
