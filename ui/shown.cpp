/*
 * Turns a selection of thread family, size and pitch into the page a window shows: picture,
 * standards, thread and result rows. A free size is computed by the family's catalogue, any other
 * is taken from the listed threads.
 */
#include "ui/shown.h"

#include "ui/picture.h"

namespace shown {

QStringList Standards(const family::Page& row)
{
    QStringList out;
    for (const char* text : row.standards)
        out.append(QString::fromUtf8(text));
    return out;
}

Made Of(const family::Selection& choice)
{
    // The selection must name a family. The page keeps a pointer to it, so the descriptor has to
    // outlive the page.
    const family::Descriptor& f = *choice.family;
    Made made;
    made.page.family = &f;
    made.page.picture = picture::LoadBitmap(QString::fromLatin1(f.page.picture));
    made.page.standards = Standards(f.page);
    proc::ThreadValues values;
    const family::Computed c = choice.freeSize
                                   ? f.catalogue.Thread(values, {choice.size, choice.pitch, true, choice.option})
                                   : family::ListedThread(f, choice.size, choice.pitch, choice.option);
    // After an error the page still has its family, picture and standards, but no thread or rows.
    if (c.error) {
        made.error = c.error;
        return made;
    }
    made.page.thread = c.thread;
    made.page.rows = family::ResultLines(f.page, c.rows, c.nutCaptions.value_or(false));
    return made;
}

} // namespace shown
