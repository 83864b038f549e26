/*
 * Fills a Qt Test data table in which a row pairs the choices made on one page of the program with
 * the report lines expected for them. It declares the columns first and then streams the rows, so
 * the values in a row must follow the column order and types. It belongs in a test's data
 * function, where Qt Test accepts columns and rows, and the test body then fetches the values by
 * column name. The function is inline so that several test sources can include the header without
 * duplicate definitions. The expected figures are written out as literals and nothing here
 * calculates them, so a change of rounding, wording or line order in a report has to be carried
 * into the rows by hand.
 */
#pragma once
// The worked reports of one thread per family, as the details window shows them and as each
// family's report writes them without a window: one table for both tests.

#include <QString>
#include <QStringList>
#include <QTest>

namespace worked {

// Columns page, size, pitch (the list item, empty on the pipe pages), millimetres (the page's
// second option: the inch page's unit button, the taper page's nut Rc), screw and nut class, and
// the expected lines of the report in order.
inline void AddReports()
{
    // Page indices run from 0 to 6: metric, trapezoidal, unified inch, G pipe, Pg, R taper and
    // NPT. Pages 2 and 5 have two rows each, one for either state of their second option.
    // Reordering the pages means renumbering the rows.
    QTest::addColumn<int>("page");
    // The text carries the family prefix on pages 3 and 4 ("G 1/2", "Pg 21"), while the taper
    // pages use the bare size "1/2". The same "1/2" therefore means a different thread on page 5
    // and on page 6, and only the page number tells them apart.
    QTest::addColumn<QString>("size");
    // Written as the list item reads, with a decimal comma for metric ("1,5") and with the series
    // after the thread count for inch ("20 UNC"). It is empty on pages 3 to 6, where the size
    // alone fixes the pitch.
    QTest::addColumn<QString>("pitch");
    // One flag serves two unrelated options, so its meaning depends on the page. It is true only
    // in the millimetre row of page 2 and in the Rc row of page 5; elsewhere it is false.
    QTest::addColumn<bool>("millimetres");
    // Empty on the Pg, R and NPT rows, which take no tolerance class.
    QTest::addColumn<QString>("screw");
    // Also empty for G, where only the screw has a class: the report writes "Nakrętka: wg tablic"
    // with no class name.
    QTest::addColumn<QString>("nut");
    // The strings hold Polish letters and signs such as ×, ½, ± and ″, and QString reads narrow
    // literals as UTF-8, so the file must stay in that encoding. Numbers use the decimal comma.
    QTest::addColumn<QStringList>("expected"); // lines of the report, in order
    // The 6g allowance of 0,032 lowers all three screw maxima: d 10,000 to 9,968, d2 9,026 to
    // 8,994, d3 8,160 to 8,128. The 6H minima stay at the basic sizes. The size over wires is M =
    // d2 + 3w - H, so M max = 8,994 + 2,598 - 1,299 = 10,293. The lead angle correction of 0,0018
    // then gives 10,2948, shown as 10,295.
    QTest::newRow("M10 6g/6H") << 0 << "10" << "1,5" << false << "6g" << "6H"
                               << QStringList{"M10-6H/6g",          "M10-6g",              "M10-6H",
                                              "d = 10,000 [mm]",     "d2 = 9,026 [mm]",
                                              "d1 = 8,376 [mm]",    "d3 = 8,160 [mm]",     "P = 1,500 [mm]",
                                              "H = 1,299 [mm]",     "h3 = 0,920 [mm]",     "H1 = 0,812 [mm]",
                                              "Długość skręcenia N: 5 ... 15 [mm]",
                                              "Śruba 6g: wg tablic", "d max = 9,968 [mm]", "d min = 9,732 [mm]",
                                              "d2 max = 8,994 [mm]", "d2 min = 8,862 [mm]", "d3 max = 8,128 [mm]",
                                              "d3 min = 7,938 [mm]", "Nakrętka 6H: wg tablic", "D min = 10,000 [mm]",
                                              "D1 min = 8,376 [mm]", "D1 max = 8,676 [mm]", "D2 min = 9,026 [mm]",
                                              "D2 max = 9,206 [mm]", "As = 58,0 [mm^2]",   "Wiertło = 8,5 [mm]",
                                              "w = 0,866 [mm]",     "M max = 10,293 [mm]", "M min = 10,161 [mm]",
                                              "M max z poprawką = 10,295 [mm]", "M min z poprawką = 10,163 [mm]",
                                              "M bez poprawki na kąt wzniosu linii śrubowej",
                                              "poprawka na kąt wzniosu: +0,0018 [mm]"};
    // Here the allowance touches only the pitch diameter: d2 max = 18,000 - 0,095 = 17,905, while
    // d max and d3 max keep the basic 20,000 and 15,500. The root clearance of 0,25 makes h3 =
    // 2,000 + 0,250, D4 = 20,500 and d3 = 20 - 2 × 2,250. The drill is a range, equal to the D1
    // limits. The row name has a plain x, but the expected designations have the × sign.
    QTest::newRow("Tr 20x4 7e/7H") << 1 << "20" << "4" << false << "7e" << "7H"
                                   << QStringList{"Tr 20×4-7H/7e",       "Tr 20×4-7e",           "Tr 20×4-7H",
                                                  "d = 20,000 [mm]",      "d2 = 18,000 [mm]",
                                                  "d3 = 15,500 [mm]",    "D1 = 16,000 [mm]",     "D4 = 20,500 [mm]",
                                                  "P = 4,000 [mm]",      "H = 7,464 [mm]",       "H1 = 2,000 [mm]",
                                                  "h3 = 2,250 [mm]",     "Śruba 7e: wg tablic",  "d max = 20,000 [mm]",
                                                  "d min = 19,700 [mm]", "d2 max = 17,905 [mm]", "d2 min = 17,640 [mm]",
                                                  "d3 max = 15,500 [mm]", "d3 min = 15,074 [mm]",
                                                  "Nakrętka 7H: wg tablic", "D1 min = 16,000 [mm]",
                                                  "D1 max = 16,375 [mm]", "D2 min = 18,000 [mm]",
                                                  "D2 max = 18,355 [mm]", "D4 min = 20,500 [mm]",
                                                  "Wiertło = 16,000 ... 16,375 [mm] (w granicach D1)",
                                                  "w = 2,071 [mm]",      "M max = 20,511 [mm]",  "M min = 20,246 [mm]",
                                                  "M max z poprawką = 20,530 [mm]", "M min z poprawką = 20,265 [mm]",
                                                  "M bez poprawki na kąt wzniosu linii śrubowej",
                                                  "poprawka na kąt wzniosu: +0,0187 [mm]"};
    // The pitch is 1/20 = 0,0500 in, and the 2A allowance of 0,0011 gives d max = 0,2489, d2 max =
    // 0,2164 and d3 max = 0,1894. Precision differs by line: D1 limits have three decimals, other
    // diameters four, As and the correction five. The drill is reported twice, as the numbered
    // inch drill and in millimetres with a metric drill beside it.
    QTest::newRow("1/4-20 UNC 2A/2B") << 2 << "1/4" << "20 UNC" << false << "2A" << "2B"
                                      << QStringList{"1/4-20 UNC-2A",        "1/4-20 UNC-2B",
                                                     "d = 0,2500 [in]",      "d2 = 0,2175 [in]",
                                                     "d1 = 0,1959 [in]",     "d3 = 0,1905 [in]",
                                                     "P = 0,0500 [in]",      "n = 20 [1/in]",
                                                     "H = 0,0433 [in]",      "h3 = 0,0298 [in]",
                                                     "H1 = 0,0271 [in]",     "LE = 0,2500 [in]",
                                                     "Śruba 2A: wg wzorów",
                                                     "d max = 0,2489 [in]",  "d min = 0,2408 [in]",
                                                     "d2 max = 0,2164 [in]", "d2 min = 0,2127 [in]",
                                                     "d3 max = 0,1894 [in]", "Nakrętka 2B: wg wzorów",
                                                     "D min = 0,2500 [in]",  "D1 min = 0,196 [in]",
                                                     "D1 max = 0,207 [in]",  "D2 min = 0,2175 [in]",
                                                     "D2 max = 0,2224 [in]", "As = 0,03182 [in^2]",
                                                     "Wiertło = 0,2010 [in] (#7)",
                                                     "Wiertło w mm = 5,105 (wiertło 5,1)", "w = 0,0289 [in]",
                                                     "M max = 0,2597 [in]",  "M min = 0,2560 [in]",
                                                     "M max z poprawką = 0,2598 [in]", "M min z poprawką = 0,2561 [in]",
                                                     "M bez poprawki na kąt wzniosu linii śrubowej",
                                                     "poprawka na kąt wzniosu: +0,00012 [in]"};
    // Same thread and classes as the row above with the unit switched; the designations, n and the
    // "Wiertło w mm" line do not change. The figures cannot all be had by converting the printed
    // inch values: w is 1,270 / (2 cos 30°) = 0,733, whereas 0,0289 × 25,4 would round to 0,734.
    // Areas scale by 25,4 squared, so 0,03182 in^2 becomes 20,5 mm^2.
    QTest::newRow("1/4-20 UNC in millimetres") << 2 << "1/4" << "20 UNC" << true << "2A" << "2B"
                                               << QStringList{"1/4-20 UNC-2A",       "1/4-20 UNC-2B",
                                                              "d = 6,350 [mm]",      "d2 = 5,524 [mm]",
                                                              "d1 = 4,976 [mm]",     "d3 = 4,839 [mm]",
                                                              "P = 1,270 [mm]",      "n = 20 [1/in]",
                                                              "H = 1,100 [mm]",      "h3 = 0,757 [mm]",
                                                              "H1 = 0,688 [mm]",     "LE = 6,350 [mm]",
                                                              "Śruba 2A: wg wzorów",
                                                              "d max = 6,322 [mm]",  "d min = 6,116 [mm]",
                                                              "d2 max = 5,497 [mm]", "d2 min = 5,403 [mm]",
                                                              "d3 max = 4,811 [mm]", "Nakrętka 2B: wg wzorów",
                                                              "D min = 6,350 [mm]",  "D1 min = 4,978 [mm]",
                                                              "D1 max = 5,258 [mm]", "D2 min = 5,524 [mm]",
                                                              "D2 max = 5,649 [mm]", "As = 20,5 [mm^2]",
                                                              "Wiertło = 5,105 [mm] (#7)",
                                                              "Wiertło w mm = 5,105 (wiertło 5,1)", "w = 0,733 [mm]",
                                                              "M max = 6,596 [mm]",  "M min = 6,502 [mm]",
                                                              "M max z poprawką = 6,599 [mm]", "M min z poprawką = 6,505 [mm]",
                                                              "M bez poprawki na kąt wzniosu linii śrubowej",
                                                              "poprawka na kąt wzniosu: +0,0029 [mm]"};
    // A G thread has no allowance, so screw maxima and nut minima both sit at the basic sizes. The
    // pitch diameter tolerance is 0,142 each way: 19,793 - 0,142 = 19,651 for the screw and 19,793
    // + 0,142 = 19,935 for the nut. H is 1,743 here but 1,742 in the R rows at the same 14 threads
    // per inch, so lines should not be copied between them.
    QTest::newRow("G 1/2 A") << 3 << "G 1/2" << "" << false << "A" << ""
                             << QStringList{"G 1/2 A",           "G 1/2",
                                            "d = 20,955 [mm]",   "d2 = 19,793 [mm]",
                                            "d1 = 18,631 [mm]",  "P = 1,814 [mm]",
                                            "n = 14 [1/in]",     "H = 1,743 [mm]",
                                            "h = 1,162 [mm]",    "Śruba klasy A: wg tablic",
                                            "d max = 20,955 [mm]", "d min = 20,671 [mm]",
                                            "d2 max = 19,793 [mm]", "d2 min = 19,651 [mm]",
                                            "Nakrętka: wg tablic", "D min = 20,955 [mm]",
                                            "D1 min = 18,631 [mm]", "D1 max = 19,172 [mm]",
                                            "D2 min = 19,793 [mm]", "D2 max = 19,935 [mm]",
                                            "Wiertło = 19,0 [mm]", "w = 1,023 [mm]",
                                            "M max = 21,288 [mm]", "M min = 21,146 [mm]",
                                            "M max z poprawką = 21,289 [mm]", "M min z poprawką = 21,147 [mm]",
                                            "M bez poprawki na kąt wzniosu linii śrubowej",
                                            "poprawka na kąt wzniosu: +0,0007 [mm]"};
    // One designation serves screw and nut, and a notice replaces the limits and the drill.
    // Without d2 limits there is a single M instead of a maximum and minimum: 27,540 + 2,648 -
    // 0,946 = 29,242. The correction of 0,0002 is too small to show at three decimals, so both M
    // lines carry the same number.
    QTest::newRow("Pg 21") << 4 << "Pg 21" << "" << false << "" << ""
                           << QStringList{"Pg 21",
                                          "d = 28,300 [mm]",
                                          "d2 = 27,540 [mm]",
                                          "d1 = 26,780 [mm]",
                                          "P = 1,588 [mm]",
                                          "n = 16 [1/in]",
                                          "H = 0,946 [mm]",
                                          "R = 0,170 [mm]",
                                          "Tolerancje i wiertła wg PN-E-02502 nie są dostępne w programie",
                                          "w = 1,036 [mm]",
                                          "M = 29,242 [mm]",
                                          "M z poprawką = 29,242 [mm]",
                                          "M bez poprawki na kąt wzniosu linii śrubowej",
                                          "poprawka na kąt wzniosu: +0,0002 [mm]"};
    // The taper pages: their second option is the nut Rc.
    QTest::newRow("R 1/2 with Rp") << 5 << "1/2" << "" << false << "" << ""
        << QStringList{"R 1/2", "Rp 1/2", "Stożek 1:16, połowa kąta 1°47′24″", "W płaszczyźnie pomiarowej:",
           "d = 20,955 [mm]", "d2 = 19,793 [mm]", "d1 = 18,631 [mm]", "P = 1,814 [mm]", "n = 14 [1/in]",
           "H = 1,742 [mm]", "h = 1,162 [mm]", "r = 0,249 [mm]",
           "Długość pomiarowa a = 8,2 ± 1,8 [mm] (± 1 zw.)", "a max = 10,0 [mm]", "a min = 6,4 [mm]",
           "Naddatek na wkręcenie = 5,0 [mm] (2 3/4 zw.)",
           "Najmniejszy gwint użyteczny śruby (od małego końca):", "przy a = 13,2 [mm]",
           "przy a max = 15,0 [mm]", "przy a min = 11,4 [mm]", "d na małym końcu = 20,4425 [mm]",
           "d2 na małym końcu = 19,2805 [mm]", "d1 na małym końcu = 18,1185 [mm]",
           "d na końcu gwintu użytecznego = 21,2675 [mm]",
           "Płaszczyzna pomiarowa nakrętki: ½P = 0,907 [mm] za czołem",
           "T2/2 = ± 2,3 [mm] osiowo (± 1 1/4 zw.)", "(katalogi podają te same średnice w czole nakrętki)",
           "Nakrętka Rp (walcowa): H = 1,742 [mm], r = 0,249 [mm]",
           "Tolerancja średnic Rp = ±0,142 [mm] (T2/2 : 16)", "D = 20,813 ... 21,097 [mm]",
           "D2 = 19,651 ... 19,935 [mm]", "D1 = 18,489 ... 18,773 [mm]",
           "Wiertło = 18,75 [mm] (jedna rodzina tablic, w granicach D1)",
           "Wałeczki: brak (średnica podziałowa zmienia się wzdłuż osi)",
           "Przekrój rdzenia: brak (rdzeń zmienia się wzdłuż gwintu)",
           "As: brak (nie jest znormalizowane dla gwintów stożkowych)"};
    // Only the nut designation and the nut block differ from the Rp row. Diameters change by 1/16
    // of the axial distance: at the small end d = 20,955 - 8,2/16 = 20,4425, and at the end of the
    // useful thread, 8,2 + 5,0 = 13,2 further on, it is 20,4425 + 13,2/16 = 21,2675. The drill
    // checks work alike: 18,631 - 12,7/16 = 17,83725 and 18,631 - 9,1/16 = 18,06225. A taper nut
    // gets two drills, with and without runout, where Rp gets one.
    QTest::newRow("R 1/2 with Rc") << 5 << "1/2" << "" << true << "" << ""
        << QStringList{"R 1/2", "Rc 1/2", "Stożek 1:16, połowa kąta 1°47′24″", "W płaszczyźnie pomiarowej:",
           "d = 20,955 [mm]", "d2 = 19,793 [mm]", "d1 = 18,631 [mm]", "P = 1,814 [mm]", "n = 14 [1/in]",
           "H = 1,742 [mm]", "h = 1,162 [mm]", "r = 0,249 [mm]",
           "Długość pomiarowa a = 8,2 ± 1,8 [mm] (± 1 zw.)", "a max = 10,0 [mm]", "a min = 6,4 [mm]",
           "Naddatek na wkręcenie = 5,0 [mm] (2 3/4 zw.)",
           "Najmniejszy gwint użyteczny śruby (od małego końca):", "przy a = 13,2 [mm]",
           "przy a max = 15,0 [mm]", "przy a min = 11,4 [mm]", "d na małym końcu = 20,4425 [mm]",
           "d2 na małym końcu = 19,2805 [mm]", "d1 na małym końcu = 18,1185 [mm]",
           "d na końcu gwintu użytecznego = 21,2675 [mm]",
           "Płaszczyzna pomiarowa nakrętki: ½P = 0,907 [mm] za czołem",
           "T2/2 = ± 2,3 [mm] osiowo (± 1 1/4 zw.)", "(katalogi podają te same średnice w czole nakrętki)",
           "Nakrętka Rc (stożkowa): średnice w płaszczyźnie pomiarowej jak śruby",
           "Wiertło = 17,6 [mm] (gwint z wybiegiem; jeden producent)",
           "D1 - l/16 = 17,83725 [mm] (l = 12,7 [mm])",
           "Wiertło = 17,9 [mm] (gwint bez wybiegu; jeden producent)",
           "D1 - t/16 = 18,06225 [mm] (t = 9,1 [mm])",
           "Wałeczki: brak (średnica podziałowa zmienia się wzdłuż osi)",
           "Przekrój rdzenia: brak (rdzeń zmienia się wzdłuż gwintu)",
           "As: brak (nie jest znormalizowane dla gwintów stożkowych)"};
    // Lengths and diameters appear in both units at once, so this page needs no unit option. The
    // chain starts at E0: E1 = 0,75843 + 0,3200/16 = 0,77843, and E2 uses L2 the same way. At the
    // L1 plane, h = 0,05714 is added to E1 for d max and subtracted for d1 min. One turn of
    // tolerance is 0,07143 axially, or 0,07143/16 = 0,00446 on the diameter. L4 matches the sum of
    // the rounded parts, 0,5337 + 0,2478 = 0,7815.
    QTest::newRow("1/2-14 NPT") << 6 << "1/2" << "" << false << "" << ""
        << QStringList{"1/2-14 NPT", "Stożek 1:16, połowa kąta 1°47′24″",
           "D = 0,8400 [in] = 21,336 [mm] (średnica zewnętrzna rury)", "P = 0,07143 [in] = 1,814 [mm]",
           "n = 14 [1/in]", "H = 0,06186 [in] = 1,571 [mm]", "h = 0,05714 [in] = 1,451 [mm]",
           "E0 = 0,75843 [in] = 19,264 [mm] (mały koniec)", "E1 = 0,77843 [in] = 19,772 [mm] (płaszczyzna L1)",
           "E2 = 0,79179 [in] = 20,111 [mm] (koniec L2)",
           "L1 = 0,3200 [in] = 8,128 [mm] (4,48 zw., wkręcenie ręczne)",
           "L2 = 0,5337 [in] = 13,556 [mm] (7,47 zw., gwint skuteczny)",
           "L3 = 0,2143 [in] = 5,443 [mm] (3 zw., dokręcenie kluczem)", "V = 0,2478 [in] = 6,294 [mm] (wybieg)",
           "L4 = 0,7815 [in] = 19,850 [mm] (L2 + V)", "L5 = 0,3909 [in] = 9,929 [mm] (zwoje pełne)",
           "L1 + L3 = 0,5343 [in] = 13,571 [mm]", "K0 = 0,7013 [in] = 17,813 [mm] (E0 - h)",
           "W płaszczyźnie L1: d max = 0,83557 [in] = 21,224 [mm]",
           "W płaszczyźnie L1: d1 min = 0,72129 [in] = 18,321 [mm]", "Tolerancja: ±1 zw. na sprawdzianie L1",
           "osiowo ±0,07143 [in] = ±1,814 [mm]", "na E1 ±0,00446 [in] = ±0,113 [mm]",
           "Wiertło = 17,86 [mm] (45/64 in; ASME B94.9, bez rozwiercania)",
           "Wiertło = 18,26 [mm] (23/32 in; większe, jedna rodzina tablic)",
           "Wałeczki: brak (średnica podziałowa zmienia się wzdłuż osi)",
           "Przekrój rdzenia: brak (rdzeń zmienia się wzdłuż gwintu)",
           "As: brak (nie jest znormalizowane dla gwintów stożkowych)"};
}

} // namespace worked
