// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The worked examples: page count and limits, and the exact report they give.

#include <QString>
#include <QTest>

namespace examples {

// Decodes the literal as UTF-8 and changes nothing else, so line breaks in a raw string are part
// of the expected report.
inline QString text(const char *raw) { return QString::fromUtf8(raw); }

// Call this before addRows(), since QTest needs the columns before the first newRow(). Rows stream
// their values in this order and with these types, and a test fetches them by these names.
inline void addColumns()
{
    QTest::addColumn<int>("pages");
    // The limits count sheets per block, not pages; a sheet holds four pages.
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<QString>("report");
}

// The raw strings start right behind the opening bracket and close on a line of their own, so a
// report has no leading line break but ends with one.
inline void addRows()
{
    // Ten sheets hold 40 pages, so three blocks take 120 and leave 30. Those need 8 sheets with 32
    // places, and the two spare places, 151 and 152, show as 0. Fronts run from the outermost
    // sheet inwards, backs from the innermost outwards. The pairs of a block share one sum, 41 in
    // block 1 (40,1 and 2,39), with a blank counted as its place number.
    QTest::newRow("150 pages, limits 4..10")
        << 150 << 4 << 10 << text(R"(3 Block a 10 Blatt, 40 Seiten/Block => 120
1 Block a 8 Blatt, 30 Seiten
-------------

Block: 1 ( Dokumentseite 1 bis 40)
Vorderseite: 40,1 , 38,3 , 36,5 , 34,7 , 32,9 , 30,11 , 28,13 , 26,15 , 24,17 , 22,19 ,
Rueckseite : 20,21 , 18,23 , 16,25 , 14,27 , 12,29 , 10,31 , 8,33 , 6,35 , 4,37 , 2,39 ,

Block: 2 ( Dokumentseite 41 bis 80)
Vorderseite: 80,41 , 78,43 , 76,45 , 74,47 , 72,49 , 70,51 , 68,53 , 66,55 , 64,57 , 62,59 ,
Rueckseite : 60,61 , 58,63 , 56,65 , 54,67 , 52,69 , 50,71 , 48,73 , 46,75 , 44,77 , 42,79 ,

Block: 3 ( Dokumentseite 81 bis 120)
Vorderseite: 120,81 , 118,83 , 116,85 , 114,87 , 112,89 , 110,91 , 108,93 , 106,95 , 104,97 , 102,99 ,
Rueckseite : 100,101 , 98,103 , 96,105 , 94,107 , 92,109 , 90,111 , 88,113 , 86,115 , 84,117 , 82,119 ,

letzter Block (8 Blatt):
Block: 4 ( Dokumentseite 121 bis 150)
Vorderseite: 0,121 , 150,123 , 148,125 , 146,127 , 144,129 , 142,131 , 140,133 , 138,135 ,
Rueckseite : 136,137 , 134,139 , 132,141 , 130,143 , 128,145 , 126,147 , 124,149 , 122,0 ,

---------------
)");
    // Equal limits leave a single size to choose; the report matches the row above, where 10 is
    // the result too.
    QTest::newRow("150 pages, limits 10..10")
        << 150 << 10 << 10 << text(R"(3 Block a 10 Blatt, 40 Seiten/Block => 120
1 Block a 8 Blatt, 30 Seiten
-------------

Block: 1 ( Dokumentseite 1 bis 40)
Vorderseite: 40,1 , 38,3 , 36,5 , 34,7 , 32,9 , 30,11 , 28,13 , 26,15 , 24,17 , 22,19 ,
Rueckseite : 20,21 , 18,23 , 16,25 , 14,27 , 12,29 , 10,31 , 8,33 , 6,35 , 4,37 , 2,39 ,

Block: 2 ( Dokumentseite 41 bis 80)
Vorderseite: 80,41 , 78,43 , 76,45 , 74,47 , 72,49 , 70,51 , 68,53 , 66,55 , 64,57 , 62,59 ,
Rueckseite : 60,61 , 58,63 , 56,65 , 54,67 , 52,69 , 50,71 , 48,73 , 46,75 , 44,77 , 42,79 ,

Block: 3 ( Dokumentseite 81 bis 120)
Vorderseite: 120,81 , 118,83 , 116,85 , 114,87 , 112,89 , 110,91 , 108,93 , 106,95 , 104,97 , 102,99 ,
Rueckseite : 100,101 , 98,103 , 96,105 , 94,107 , 92,109 , 90,111 , 88,113 , 86,115 , 84,117 , 82,119 ,

letzter Block (8 Blatt):
Block: 4 ( Dokumentseite 121 bis 150)
Vorderseite: 0,121 , 150,123 , 148,125 , 146,127 , 144,129 , 142,131 , 140,133 , 138,135 ,
Rueckseite : 136,137 , 134,139 , 132,141 , 130,143 , 128,145 , 126,147 , 124,149 , 122,0 ,

---------------
)");
    // Nine sheets hold 36 pages and 3 x 36 is 108, so no pages remain: the second summary line and
    // the last-block section are both absent.
    QTest::newRow("108 pages, limits 4..10, exact fit")
        << 108 << 4 << 10 << text(R"(3 Block a 9 Blatt, 36 Seiten/Block => 108
-------------

Block: 1 ( Dokumentseite 1 bis 36)
Vorderseite: 36,1 , 34,3 , 32,5 , 30,7 , 28,9 , 26,11 , 24,13 , 22,15 , 20,17 ,
Rueckseite : 18,19 , 16,21 , 14,23 , 12,25 , 10,27 , 8,29 , 6,31 , 4,33 , 2,35 ,

Block: 2 ( Dokumentseite 37 bis 72)
Vorderseite: 72,37 , 70,39 , 68,41 , 66,43 , 64,45 , 62,47 , 60,49 , 58,51 , 56,53 ,
Rueckseite : 54,55 , 52,57 , 50,59 , 48,61 , 46,63 , 44,65 , 42,67 , 40,69 , 38,71 ,

Block: 3 ( Dokumentseite 73 bis 108)
Vorderseite: 108,73 , 106,75 , 104,77 , 102,79 , 100,81 , 98,83 , 96,85 , 94,87 , 92,89 ,
Rueckseite : 90,91 , 88,93 , 86,95 , 84,97 , 82,99 , 80,101 , 78,103 , 76,105 , 74,107 ,

---------------
)");
    // The expected size is 8 although 9 is allowed: 9 would leave 6 pages on 2 sheets, while 8
    // leaves 22 pages on 6.
    QTest::newRow("150 pages, limits 4..9")
        << 150 << 4 << 9 << text(R"(4 Block a 8 Blatt, 32 Seiten/Block => 128
1 Block a 6 Blatt, 22 Seiten
-------------

Block: 1 ( Dokumentseite 1 bis 32)
Vorderseite: 32,1 , 30,3 , 28,5 , 26,7 , 24,9 , 22,11 , 20,13 , 18,15 ,
Rueckseite : 16,17 , 14,19 , 12,21 , 10,23 , 8,25 , 6,27 , 4,29 , 2,31 ,

Block: 2 ( Dokumentseite 33 bis 64)
Vorderseite: 64,33 , 62,35 , 60,37 , 58,39 , 56,41 , 54,43 , 52,45 , 50,47 ,
Rueckseite : 48,49 , 46,51 , 44,53 , 42,55 , 40,57 , 38,59 , 36,61 , 34,63 ,

Block: 3 ( Dokumentseite 65 bis 96)
Vorderseite: 96,65 , 94,67 , 92,69 , 90,71 , 88,73 , 86,75 , 84,77 , 82,79 ,
Rueckseite : 80,81 , 78,83 , 76,85 , 74,87 , 72,89 , 70,91 , 68,93 , 66,95 ,

Block: 4 ( Dokumentseite 97 bis 128)
Vorderseite: 128,97 , 126,99 , 124,101 , 122,103 , 120,105 , 118,107 , 116,109 , 114,111 ,
Rueckseite : 112,113 , 110,115 , 108,117 , 106,119 , 104,121 , 102,123 , 100,125 , 98,127 ,

letzter Block (6 Blatt):
Block: 5 ( Dokumentseite 129 bis 150)
Vorderseite: 0,129 , 150,131 , 148,133 , 146,135 , 144,137 , 142,139 ,
Rueckseite : 140,141 , 138,143 , 136,145 , 134,147 , 132,149 , 130,0 ,

---------------
)");
    // Sizes 2 and 3 both leave 6 pages after 24, and the report expects 3.
    QTest::newRow("30 pages, limits 2..3")
        << 30 << 2 << 3 << text(R"(2 Block a 3 Blatt, 12 Seiten/Block => 24
1 Block a 2 Blatt, 6 Seiten
-------------

Block: 1 ( Dokumentseite 1 bis 12)
Vorderseite: 12,1 , 10,3 , 8,5 ,
Rueckseite : 6,7 , 4,9 , 2,11 ,

Block: 2 ( Dokumentseite 13 bis 24)
Vorderseite: 24,13 , 22,15 , 20,17 ,
Rueckseite : 18,19 , 16,21 , 14,23 ,

letzter Block (2 Blatt):
Block: 3 ( Dokumentseite 25 bis 30)
Vorderseite: 0,25 , 30,27 ,
Rueckseite : 28,29 , 26,0 ,

---------------
)");
    // Five sheets take all 20 pages, so a single block counts as full, not as the last one.
    QTest::newRow("20 pages, limits 4..10, one full block")
        << 20 << 4 << 10 << text(R"(1 Block a 5 Blatt, 20 Seiten/Block => 20
-------------

Block: 1 ( Dokumentseite 1 bis 20)
Vorderseite: 20,1 , 18,3 , 16,5 , 14,7 , 12,9 ,
Rueckseite : 10,11 , 8,13 , 6,15 , 4,17 , 2,19 ,

---------------
)");
    // With too few pages for a full block the first summary line still appears, with zeros, and
    // the last block is number 1. Its one sheet shows that the lower limit does not bind the last
    // block.
    QTest::newRow("4 pages, limits 4..10, no full block")
        << 4 << 4 << 10 << text(R"(0 Block a 5 Blatt, 20 Seiten/Block => 0
1 Block a 1 Blatt, 4 Seiten
-------------

letzter Block (1 Blatt):
Block: 1 ( Dokumentseite 1 bis 4)
Vorderseite: 4,1 ,
Rueckseite : 2,3 ,

---------------
)");
}

} // namespace examples
