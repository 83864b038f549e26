#include "families/results.h"

#include "core/proc.h"
#include "ui/main.h"

namespace results {

using proc::FormatGeneral;

void WriteSection(bool centimetres)
{
    TForm1* form = Form1;
    const proc::ThreadValues& t = proc::CurrentThread;
    using L = long double;
    if (!centimetres) {
        form->Label5->setText(FormatGeneral(t.S, 4, 4) + proc::kMm2);
        form->Label6->setText(FormatGeneral(t.Ix, 6, 4) + proc::kMm4);
        form->Label7->setText(FormatGeneral(t.Wx, 6, 4) + proc::kMm3);
        form->Label8->setText(FormatGeneral(t.W0, 6, 4) + proc::kMm3);
    } else {
        // Converted in extended precision just before formatting.
        form->Label5->setText(FormatGeneral(L(t.S) / 100.0L, 4, 4) + proc::kCm2);
        form->Label6->setText(FormatGeneral(L(t.Ix) / 10000.0L, 6, 4) + proc::kCm4);
        form->Label7->setText(FormatGeneral(L(t.Wx) / 1000.0L, 6, 4) + proc::kCm3);
        form->Label8->setText(FormatGeneral(L(t.W0) / 1000.0L, 6, 4) + proc::kCm3);
    }
}

void WriteRoundedProfile()
{
    TForm1* form = Form1;
    const proc::ThreadValues& t = proc::CurrentThread;
    form->Label1->setText(FormatGeneral(t.d, 4, 4) + proc::kMm);
    form->Label2->setText(FormatGeneral(t.d2, 4, 4) + proc::kMm);
    form->Label3->setText(FormatGeneral(t.d1, 4, 4) + proc::kMm);
    form->Label4->setText(FormatGeneral(t.H, 4, 4) + proc::kMm);
    form->Label5->setText(FormatGeneral(t.R, 4, 4) + proc::kMm);
    for (QLabel* label : {form->Label6, form->Label7, form->Label8, form->Label9})
        label->setText(QString());
    form->Label10->setText(FormatGeneral(t.P, 3, 3) + proc::kMm);
}

} // namespace results
