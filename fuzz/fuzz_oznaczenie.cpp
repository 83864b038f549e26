// The designation reader and the finder on any text: neither throws; a refusal is one line that
// names a part of the text; a designation read keeps reading the same with blanks around it,
// and whatever the finder finds is a thread the families list, whose own designation finds it
// again.

#include "fuzz/common.h"

#include "core/oznaczenie.h"
#include "families/szukaj.h"

#include <QString>

#include <cstring>

namespace {

void Check(const QString& text)
{
    oznaczenie::Reading r;
    szukaj::Found found;
    try {
        r = szukaj::Read(text).reading;
        found = szukaj::Find(text);
    } catch (...) {
        fuzzing::Fail("the reader or the finder threw", text);
    }
    if (r.designation && !r.unread.isEmpty())
        fuzzing::Fail("a reading both failed and succeeded", text);
    if (!r.designation) {
        if (found.choice)
            fuzzing::Fail("found what could not be read", text);
        // The families read the text with its document blanks and dashes made plain.
        if (!r.unread.isEmpty() && !oznaczenie::Plain(text).contains(r.unread))
            fuzzing::Fail("the unread part is not the text's", text);
    }
    if (found.choice.has_value() == !found.message.isEmpty())
        fuzzing::Fail("a finding without its one outcome", text);
    if (!found.choice && found.message.contains(QLatin1Char('\n')))
        fuzzing::Fail("a refusal that is not one line", text);
    // A refusal names nothing that looks like another character: outside ASCII only the Polish
    // letters and the designations' marks and fractions, the rest by code.
    static const QString kRefused = QStringLiteral("Nie rozpoznano oznaczenia: ");
    static const QString kShown = QString::fromUtf8("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ×″”¼½¾⅛⅜⅝⅞⁄");
    if (!found.choice && found.message.startsWith(kRefused))
        for (const QChar c : found.message.mid(kRefused.size()))
            if (c.unicode() >= 0x80 && !kShown.contains(c))
                fuzzing::Fail("a refusal shows a character outside ASCII", found.message);
    if (r.designation && !r.reason.isEmpty())
        fuzzing::Fail("a reading both read and refused for a reason", text);
    if (r.designation) {
        const oznaczenie::Reading again = szukaj::Read(QStringLiteral("  ") + text + QStringLiteral(" ")).reading;
        if (!again.designation || again.designation->size != r.designation->size ||
            again.designation->screwClass != r.designation->screwClass ||
            again.designation->nutClass != r.designation->nutClass)
            fuzzing::Fail("blanks around the text changed the reading", text);
    }
    if (!found.choice || found.choice->freeSize)
        return;
    // A listed thread: its own designation without classes finds the same size and row.
    const szukaj::Choice& c = *found.choice;
    const QString own = szukaj::DesignationOf(c);
    const szukaj::Found back = szukaj::Find(own);
    if (!back.choice || back.choice->family != c.family || back.choice->size != c.size ||
        back.choice->pitchRow != c.pitchRow)
        fuzzing::Fail("a thread found is not found by its own designation", text + QStringLiteral(" -> ") + own);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::StartApplication();
    szukaj::BindFiles();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Check(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
