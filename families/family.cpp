/*
 * Runs the page operations that thread families share, and the same computation with no window. In
 * the window, a chosen size fills the pitch list and the facts of its record go into
 * proc::CurrentThread; a chosen pitch or option then has the catalogue compute into that same
 * thread, and Show turns the outcome into rows or an error. The look-up must therefore come before
 * the computation. ListedThread and ThreadOf follow the path on a local ThreadValues, leaving the
 * window's thread alone. CheckDataFiles stands apart and tests the records of the data files.
 */
#include "families/family.h"

#include "core/errors.h"
#include "families/table.h"

namespace family {

QStringList PitchList::Texts() const
{
    QStringList texts;
    for (const Pitch& p : items)
        texts.append(p.text);
    return texts;
}

void PitchList::ApplyTo(proc::ThreadValues& values) const
{
    // A fact the look-up did not find leaves the thread's earlier value in place.
    if (diameter)
        values.d = *diameter;
    if (series)
        values.Series = *series;
}

Choice ChoiceOf(const View& view, const Descriptor& family)
{
    Choice c;
    c.size = view.SizeText();
    c.pitch = view.ChosenPitch();
    // The box can be checked whatever the page, so it counts only where there is a pitch list.
    c.freeSize = family.page.pitchList && view.FreeSizeChecked();
    c.option = family.page.HasOptions() ? view.Option(family) : QString();
    return c;
}

void FillSizes(View& view, const Descriptor& family)
{
    view.ClearSizes();
    if (family.page.pitchList)
        view.ClearPitches();
    if (family.page.sizesPicked)
        view.SetSizesEditable(false);
    view.SetSizes(family.catalogue.Sizes(family.page.pitchList && view.SeriesFilter()));
}

PitchList FillPitchList(View& view, const Descriptor& family)
{
    // The catalogue's Pitches is called without a null test, so the family must have a pitch list.
    const PitchList list = family.catalogue.Pitches(view.SizeText(), view.FreeSizeChecked());
    list.ApplyTo(proc::CurrentThread);
    if (list.normalRow >= 0)
        view.MarkNormalPitch(list.normalRow);
    view.SetPitches(list.items);
    return list;
}

Effect Show(View& view, const Computed& computed)
{
    if (computed.error) {
        // The two kinds of error differ in what stays on screen: emptied results return None,
        // untouched ones Kept, so the details window matches the page.
        if (computed.clearFirst)
            view.ClearResults();
        proc::ShowInputError(*computed.error);
        return computed.clearFirst ? Effect::None() : Effect::Kept();
    }
    if (computed.nutCaptions)
        view.SetNutCaptions(*computed.nutCaptions);
    view.ShowResults(computed.rows);
    return {Effect::Kind::Thread, computed.thread};
}

Effect DiameterChosen(View& view, const Descriptor& family)
{
    // The diameter is stored before the family's FillPitches runs; that pointer must not be null
    // here.
    proc::CurrentThread.d = zamiana::CommaStrToFloat(view.SizeText());
    family.FillPitches(view);
    return Effect::Kept();
}

Effect ShowChoice(View& view, const Descriptor& family)
{
    return Show(view, family.catalogue.Thread(proc::CurrentThread, ChoiceOf(view, family)));
}

Effect OptionChosen(View& view, const Descriptor& family)
{
    if (view.SizeText().isEmpty())
        return Effect::Kept();
    return ShowChoice(view, family);
}

Computed ListedThread(const Descriptor& family, const QString& size, const std::optional<Pitch>& pitch,
                      const QString& option)
{
    proc::ThreadValues values;
    // The record's series and diameter are applied first because Thread may read them instead of
    // setting them.
    if (family.catalogue.Pitches)
        family.catalogue.Pitches(size, false).ApplyTo(values);
    return family.catalogue.Thread(values, {size, pitch, false, option});
}

QStringList ResultLines(const Page& page, const Rows& rows, bool nut)
{
    const QString captions[] = {nut ? QStringLiteral("D = ") : QStringLiteral("d = "),
                                nut ? QStringLiteral("D2 = ") : QStringLiteral("d2 = "),
                                nut ? QStringLiteral("D1 = ") : QStringLiteral("d1 = "),
                                QStringLiteral("H = "),
                                QString::fromUtf8(page.captions[0]),
                                QString::fromUtf8(page.captions[1]),
                                QString::fromUtf8(page.captions[2]),
                                QString::fromUtf8(page.captions[3]),
                                QStringLiteral("szereg: "),
                                QStringLiteral("P = ")};
    QStringList lines;
    // Rows keep their label order, so P, at index 9, is pulled forward to follow H, and the
    // series, at 8, comes last.
    for (const std::size_t i : {0, 1, 2, 3, 9, 4, 5, 6, 7, 8})
        if (!rows[i].isEmpty())
            lines.append(captions[i] + rows[i]);
    return lines;
}

details::Thread ThreadOf(const Selection& c)
{
    if (!c.freeSize)
        return ListedThread(*c.family, c.size, c.pitch, c.option).thread;
    // A typed size has no record to look up, so the values start from zero and go straight to
    // Thread.
    proc::ThreadValues values;
    return c.family->catalogue.Thread(values, {c.size, c.pitch, true, c.option}).thread;
}

QList<Pitch> PlainPitches(const QStringList& texts)
{
    QList<Pitch> items;
    // The list's own texts, read once: each item stands for exactly the number it shows.
    for (const QString& text : texts)
        items.append({text, zamiana::CommaStrToFloat(text), {}, false});
    return items;
}

void CheckDataFiles()
{
    for (const Descriptor* family : All()) {
        if (!family->RecordMeansAThread)
            continue;
        recordfile::RecordFile file;
        // Before start-up has bound a name, the family's default file name is used.
        file.Assign(family->file->Name().isEmpty() ? QString::fromLatin1(family->fileName) : family->file->Name());
        std::uint64_t index = 0;
        std::uint64_t first = 0; // the first record without a meaning, from 1
        try {
            recordfile::ListingWalk(file, family->recordSize, [&](const std::uint8_t* record) {
                ++index;
                // The walk goes on after a bad record but the first number is kept: with records 3
                // and 5 bad, first is 3.
                if (first == 0 && !family->RecordMeansAThread(record))
                    first = index;
            });
        } catch (const errors::InOutError&) {
            continue;
        }
        // Thrown outside the try block, since the catch above would otherwise swallow it as a read
        // failure.
        if (first != 0)
            throw errors::InOutError(
                QStringLiteral("Plik danych „%1” jest uszkodzony: rekord %2 podaje średnicę lub skok, które nie są "
                               "dodatnią liczbą skończoną")
                    .arg(file.Name())
                    .arg(first)
                    .toStdString());
    }
}

} // namespace family
