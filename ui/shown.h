#pragma once
// What the main window shows: the page's family, the thread computed last, the result rows, the
// drawing and the standards. The window gives it (TForm1::Shown()); for a finder's choice it is
// also made from the catalogue alone, with no widget, as the window would show that choice.

#include "core/details.h"
#include "families/family.h"

#include <QImage>
#include <QStringList>

#include <optional>

namespace shown {

struct Page {
    const family::Descriptor* family = nullptr;
    std::optional<details::Thread> thread; // none while no thread is shown
    QStringList rows;                      // the result rows shown, caption and value ("d = 10 [mm]")
    QImage picture;                        // the page's drawing
    QStringList standards;                 // number, title, number, title (empty: none)
};

// What a window just opened shows after Show(choice): the thread, or the input error that
// stops it (the page then shows no thread). A picture that cannot be read throws.
struct Made {
    Page page;
    std::optional<proc::InputError> error;
};
Made Of(const family::Selection& choice);

// The page row's standards as the window writes them.
QStringList Standards(const family::Page& row);

} // namespace shown
