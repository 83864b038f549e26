#include "ui/sheet.h"

#include "core/separator.h"
#include "core/sysfile.h"
#include "tools/drawings/drawings.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sheet {

namespace {

using details::LimitRow;
using details::LimitSide;
using details::LimitTable;

// Zero gets no sign: 28 gives "+28", 0 gives "0", -28 gives "-28".
QString Signed(std::int64_t value)
{
    return value > 0 ? QLatin1Char('+') + QString::number(value) : QString::number(value);
}

QString UnitOf(bool inches)
{
    return inches ? QStringLiteral("[in]") : QStringLiteral("[mm]");
}

// The unit of tolerances and deviations, finer than that of the diameters so that they read as
// whole numbers.
QString SmallUnitOf(bool inches)
{
    return inches ? QStringLiteral("[0,0001 in]") : QStringLiteral("[µm]");
}

} // namespace

// Counts the characters after the decimal separator. With a comma as separator "7,188" gives 3,
// while "8" and empty text give 0, so callers that pad must allow for the missing separator
// themselves.
int DecimalsOf(const QString& text)
{
    const qsizetype comma = text.indexOf(separator::Decimal());
    return comma < 0 ? 0 : static_cast<int>(text.size() - comma - 1);
}

// The order must match the columns CellText switches on, because the grid, the clipboard and the
// PDF pair the two by index. The symbol column has no heading.
QStringList ColumnHeadings(const LimitTable& table)
{
    const QString unit = UnitOf(table.inches);
    const QString small = SmallUnitOf(table.inches);
    return {QString(),
            QStringLiteral("nominalny ") + unit,
            QStringLiteral("max ") + unit,
            QStringLiteral("min ") + unit,
            QStringLiteral("T ") + small,
            QStringLiteral("es, EI ") + small};
}

// The text of one cell without padding or alignment. A value the row lacks, or an unknown column,
// gives empty text, which callers treat as a blank cell. Deviations carry a plus sign when
// positive; tolerances never do, being widths rather than positions.
QString CellText(const LimitSide& side, const LimitRow& row, int column, bool inches)
{
    auto length = [](const std::optional<details::Decimal>& v) {
        return v ? tolerance::Format(*v, separator::Decimal()) : QString();
    };
    // Kept apart from the tolerance case below, which prints its number without a sign.
    auto number = [](const std::optional<std::int64_t>& v) { return v ? Signed(*v) : QString(); };
    switch (column) {
    case kSymbol: return row.symbol;
    case kNominal: return length(row.nominal);
    case kMax: return length(row.max);
    case kMin: return length(row.min);
    case kTolerance: {
        const auto t = LimitTable::Tolerance(row, inches);
        return t ? QString::number(*t) : QString();
    }
    case kDeviation: return number(LimitTable::Deviation(row, side.screw, inches));
    default: return {};
    }
}

namespace {

// One zone: where it lies against the zero line, in micrometres or ten-thousandths. A limit
// the standard leaves open has no far end.
struct Zone {
    QString label;  // "6g", or "d" where the side has no class
    QString symbol; // "d2"
    // The end at the deviation itself; the other end lies one tolerance away from it.
    std::int64_t near = 0;
    std::optional<std::int64_t> far;
};

// One diameter of the picture with the zones of both sides; either may be missing, but ColumnsOf
// drops a column that lacks both.
struct ZoneColumn {
    QString title; // "d2, D2"
    std::optional<Zone> nut, screw;
};

std::optional<Zone> ZoneOf(const LimitSide& side, const QStringList& symbols, bool inches)
{
    for (const LimitRow& row : side.rows) {
        if (!symbols.contains(row.symbol))
            continue;
        const auto deviation = LimitTable::Deviation(row, side.screw, inches);
        if (!deviation)
            return std::nullopt;
        Zone z{row.zone, row.symbol, *deviation, std::nullopt};
        if (const auto t = LimitTable::Tolerance(row, inches))
            z.far = side.screw ? *deviation - *t : *deviation + *t;
        return z;
    }
    return std::nullopt;
}

// Pairs the screw and nut rows that describe the same diameter, in the order outer, pitch, inner.
// The picture and its description both start here, so they show the same zones in the same order.
QList<ZoneColumn> ColumnsOf(const LimitTable& table)
{
    // These point into the caller's table and are used only during this call. Should a table hold
    // two sides of one kind, the later one counts.
    const LimitSide* screw = nullptr;
    const LimitSide* nut = nullptr;
    for (const LimitSide& side : table.sides)
        (side.screw ? screw : nut) = &side;
    struct Group {
        QStringList screw, nut;
    };
    // Several symbols in one list are alternatives for the same diameter, and the first row of the
    // side that carries one of them is taken.
    const Group groups[] = {{{"d"}, {"D", "D4"}}, {{"d2"}, {"D2"}}, {{"d3", "d1"}, {"D1"}}};
    QList<ZoneColumn> columns;
    for (const Group& g : groups) {
        ZoneColumn c;
        if (screw)
            c.screw = ZoneOf(*screw, g.screw, table.inches);
        if (nut)
            c.nut = ZoneOf(*nut, g.nut, table.inches);
        QStringList names;
        if (c.screw)
            names.append(c.screw->symbol);
        if (c.nut)
            names.append(c.nut->symbol);
        c.title = names.join(QStringLiteral(", "));
        if (c.screw || c.nut)
            columns.append(c);
    }
    return columns;
}

QString Minus(std::int64_t value)
{
    // The typographic minus in the picture, as drawings print it.
    return value < 0 ? QChar(0x2212) + QString::number(-value) : Signed(value);
}

} // namespace

// Draws the zones into any painter, a widget's or a page's, using the font already set on it.
// Sizes follow from the font and the area, and the painter's state is given back as it was on both
// ways out. A table without zones still gets its caption and zero line.
void PaintZones(QPainter& painter, const QRectF& area, const LimitTable& table)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Measured for the painter's own device, as the same point size has other dimensions on screen
    // than on the page.
    const QFontMetricsF fm(painter.font(), painter.device());
    const qreal line = fm.height();
    const QList<ZoneColumn> columns = ColumnsOf(table);
    const QColor ink = Qt::black;

    // The scale: every end of every zone, and room for the open ones beyond the farthest end.
    std::int64_t top = 0, bottom = 0, widest = 1;
    for (const ZoneColumn& c : columns)
        for (const std::optional<Zone>& z : {c.nut, c.screw}) {
            if (!z)
                continue;
            // Both bounds start at 0, so the zero line always lies within the scale. An open zone
            // counts with its near end here.
            top = std::max({top, z->near, z->far.value_or(z->near)});
            bottom = std::min({bottom, z->near, z->far.value_or(z->near)});
            if (z->far)
                widest = std::max(widest, static_cast<std::int64_t>(std::llabs(*z->far - z->near)));
        }
    // An open zone gets half the widest closed one as room, and at least 1: with a widest zone of
    // 160, an open nut zone starting at 0 stretches the scale to at least 80.
    const std::int64_t open = std::max<std::int64_t>(widest / 2, 1);
    for (const ZoneColumn& c : columns) {
        if (c.nut && !c.nut->far)
            top = std::max(top, c.nut->near + open);
        if (c.screw && !c.screw->far)
            bottom = std::min(bottom, c.screw->near - open);
    }
    // Happens only when both are still 0, as top never falls below 0 and bottom never rises above
    // it. The spread of 2 avoids a division by zero and puts the zero line in the middle.
    if (top == bottom)
        top = 1, bottom = -1;

    // Leaves a strip on the left for the "0", one on top for the caption and one below for the
    // column titles.
    const QRectF plot = area.adjusted(fm.horizontalAdvance(QStringLiteral("0")) + 8, line * 1.4, -4, -line * 1.6);
    // Larger values lie higher. With top 160 and bottom -146, zero falls at 160/306, a little over
    // half the way down.
    auto y = [&](std::int64_t v) {
        return plot.top() + plot.height() * static_cast<qreal>(top - v) / static_cast<qreal>(top - bottom);
    };
    const qreal zero = y(0);

    painter.setPen(QPen(ink, 0));
    painter.drawText(QRectF(area.left() + 2, area.top(), area.width() - 4, line), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Pola tolerancji ") + SmallUnitOf(table.inches) +
                         QStringLiteral("; linia zerowa 0: zarys nominalny"));
    // The zero line: the basic profile's diameters.
    painter.setPen(QPen(ink, 0, Qt::DashLine));
    painter.drawLine(QPointF(plot.left() - 2, zero), QPointF(area.right() - 2, zero));
    painter.setPen(QPen(ink, 0));
    painter.drawText(QRectF(area.left() + 2, zero - line / 2, plot.left() - area.left() - 4, line),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    if (columns.isEmpty()) {
        painter.restore();
        return;
    }

    const qreal columnWidth = plot.width() / static_cast<qreal>(columns.size());
    const qreal bar = std::min<qreal>(columnWidth * 0.18, line * 2.2);
    const QColor nutFill(150, 190, 230), screwFill(240, 190, 120);
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const ZoneColumn& c = columns[i];
        const qreal centre = plot.left() + columnWidth * (static_cast<qreal>(i) + 0.5);
        painter.setPen(QPen(ink, 0));
        painter.drawText(QRectF(centre - columnWidth / 2, area.bottom() - line * 1.3, columnWidth, line),
                         Qt::AlignCenter, c.title);
        // Draws one bar with its values and class; left is the bar's left edge. The nut flag
        // decides which way an open zone runs and on which side the values stand, so it must agree
        // with the zone's own direction.
        auto draw = [&](const Zone& z, qreal left, bool nut, const QColor& fill) {
            const qreal yNear = y(z.near);
            // An open zone runs to the edge of the plot, upwards for a nut and downwards for a
            // screw.
            const qreal yFar = z.far ? y(*z.far) : (nut ? plot.top() : plot.bottom());
            const QRectF rect(QPointF(left, std::min(yNear, yFar)), QPointF(left + bar, std::max(yNear, yFar)));
            if (z.far) {
                painter.fillRect(rect, fill);
                painter.setPen(QPen(ink, 0));
                painter.drawRect(rect);
            } else {
                // An open zone: the standard gives this diameter one limit only.
                QLinearGradient fade(0, yNear, 0, yFar);
                fade.setColorAt(0, fill);
                fade.setColorAt(1, Qt::white);
                painter.fillRect(rect, fade);
                painter.setPen(QPen(ink, 0));
                painter.drawLine(QPointF(rect.left(), yNear), QPointF(rect.right(), yNear));
                painter.setPen(QPen(ink, 0, Qt::DotLine));
                painter.drawLine(rect.topLeft(), rect.bottomLeft());
                painter.drawLine(rect.topRight(), rect.bottomRight());
            }
            painter.setPen(QPen(ink, 0));
            // The class inside or beside the bar, the two ends' values beside it.
            const bool outward = nut;
            const qreal textLeft = outward ? rect.right() + 3 : rect.left() - 3 - columnWidth * 0.3;
            const Qt::Alignment side = outward ? Qt::AlignLeft : Qt::AlignRight;
            const QRectF labelBox(textLeft, 0, columnWidth * 0.3, line);
            // The two values are set between the levels of the bar's ends: a nut's near value sits
            // just above its lower end, a screw's just below its upper end, and the far values
            // mirror this.
            painter.drawText(labelBox.translated(0, yNear - (nut ? line : 0)), side | Qt::AlignVCenter, Minus(z.near));
            if (z.far)
                painter.drawText(labelBox.translated(0, yFar - (nut ? 0 : line)), side | Qt::AlignVCenter,
                                 Minus(*z.far));
            // Three bars wide and centred on the bar, since a class may be wider than the bar
            // itself.
            const QRectF classBox(rect.left() - bar, (rect.top() + rect.bottom()) / 2 - line / 2, bar * 3, line);
            QFont bold = painter.font();
            bold.setBold(true);
            painter.save();
            painter.setFont(bold);
            painter.drawText(classBox, Qt::AlignCenter, z.label);
            painter.restore();
        };
        // The two bars stand either side of the column's centre with a gap of 2 units, their
        // values facing outwards so that they do not meet.
        if (c.nut)
            draw(*c.nut, centre + 1, true, nutFill);
        if (c.screw)
            draw(*c.screw, centre - bar - 1, false, screwFill);
    }
    painter.restore();
}

// The picture in words for assistive technology. A zone reads like "d2 6g: od −28 do −146", and an
// open one says that it has no second limit.
QString ZonesDescription(const LimitTable& table)
{
    const QList<ZoneColumn> columns = ColumnsOf(table);
    if (columns.isEmpty())
        return QStringLiteral("Zarys nominalny bez pól tolerancji");
    QStringList parts;
    for (const ZoneColumn& c : columns)
        for (const std::optional<Zone>& z : {c.nut, c.screw}) {
            if (!z)
                continue;
            QString text = z->symbol + (z->label.isEmpty() ? QString() : QLatin1Char(' ') + z->label) +
                           QStringLiteral(": od ") + Minus(z->near);
            text += z->far ? QStringLiteral(" do ") + Minus(*z->far) : QStringLiteral(", bez drugiej granicy");
            parts.append(text);
        }
    return QStringLiteral("Pola tolerancji względem linii zerowej ") + SmallUnitOf(table.inches) +
           QStringLiteral(": ") + parts.join(QStringLiteral("; "));
}

// -------------------------------------------------------------------------------------------------

QString DocumentName(const QString& title)
{
    QString name = title;
    name.replace(QChar(0x00D7), QLatin1Char('x')).replace(QLatin1Char('/'), QLatin1Char('-'));
    return name.isEmpty() ? QStringLiteral("gwint") : name;
}

QString ProposedFileName(const QString& title)
{
    return DocumentName(title) + QStringLiteral(".pdf");
}

namespace {

QString TitleOf(const Content& content)
{
    return content.title.isEmpty() ? content.report.designation.value(0) : content.title;
}

// The families are tried in turn, so the page keeps a similar look where the first is not
// installed.
QFont PageFont(qreal points, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The drawing of a picture file recorded as lines and text; null where the file has no drawing
// or its lettering font is not installed (the sheet then shows the picture itself).
// The program and its version, as the sheet's foot line and the PDF's creator name it.
QString Program()
{
    return QStringLiteral("Tarnex " TARNEX_VERSION);
}

// A line as the sheet prints it: units with their powers raised and minus signs as minus signs
// ("[mm^2]" as "[mm²]", "-0,0004" as "−0,0004"); the copied text keeps the plain forms.
QString Typeset(QString line)
{
    static const QRegularExpression power(QStringLiteral("\\^([234])"));
    static const QRegularExpression minus(QStringLiteral("(^|[\\s=(:])-(?=\\d)"));
    static const QString raised[] = {QStringLiteral("²"), QStringLiteral("³"), QStringLiteral("⁴")};
    for (QRegularExpressionMatch m = power.match(line); m.hasMatch(); m = power.match(line))
        line.replace(m.capturedStart(), m.capturedLength(), raised[m.captured(1).toInt() - 2]);
    return line.replace(minus, QStringLiteral("\\1−"));
}

QStringList Typeset(const QStringList& lines)
{
    QStringList typeset;
    for (const QString& line : lines)
        typeset.append(Typeset(line));
    return typeset;
}

// The symbol a value line starts with ("d2" of "d2 = 40,431 [mm]"); empty for other lines.
QString SymbolOf(const QString& line)
{
    const qsizetype eq = line.indexOf(QStringLiteral(" = "));
    return eq > 0 ? line.left(eq).trimmed() : QString();
}

// The number and unit of a value line ("29,000" and "[mm]" of "d3 = 29,000 [mm]"), and the
// number of its decimals; false for a line without one.
bool ValueOf(const QString& line, double& number, QString& unit, int& decimals)
{
    static const QRegularExpression value(QStringLiteral(" = ([0-9]+)(?:,([0-9]+))? (\\[[^\\]]+\\])$"));
    const QRegularExpressionMatch m = value.match(line);
    if (!m.hasMatch())
        return false;
    decimals = static_cast<int>(m.captured(2).size());
    number = (m.captured(1) + QLatin1Char('.') + m.captured(2) + QLatin1Char('0')).toDouble();
    unit = m.captured(3);
    return true;
}

// Whether a row of the main window gives a value the report gives: the same symbol, or under
// another name the same length (the trapezoidal page's d1 is the report's d3), the report's
// figure rounded to the row's decimals.
bool GivenByTheReport(const QString& row, const QStringList& report)
{
    double number = 0;
    QString unit;
    int decimals = 0;
    const bool isValue = ValueOf(row, number, unit, decimals);
    for (const QString& line : report) {
        if (SymbolOf(line).isEmpty())
            continue;
        if (SymbolOf(line) == SymbolOf(row))
            return true;
        double other = 0;
        QString otherUnit;
        int otherDecimals = 0;
        if (isValue && ValueOf(line, other, otherUnit, otherDecimals) && otherUnit == unit &&
            QString::number(other, 'f', decimals) == QString::number(number, 'f', decimals))
            return true;
    }
    return false;
}

// The values of the core section among the main window's rows.
bool OfTheCoreSection(const QString& symbol)
{
    return symbol == QLatin1String("S") || symbol == QLatin1String("Ix") || symbol == QLatin1String("Wx") ||
           symbol == QLatin1String("W0");
}

QPicture ProfileLines(const QString& file)
{
    const drawings::Drawing* drawing = drawings::Of(file);
    QPicture lines;
    if (drawing == nullptr)
        return lines;
    QPainter recorder(&lines);
    try {
        drawing->paint(recorder);
    } catch (const std::runtime_error&) {
        recorder.end();
        return QPicture();
    }
    recorder.end();
    return lines;
}

// Lines of text from `top` in `box`, each in its own row, a line too long for the box wrapped
// onto more rows within it; returns the bottom.
qreal Lines(QPainter& painter, const QRectF& box, qreal top, const QStringList& lines)
{
    const qreal height = QFontMetricsF(painter.font(), painter.device()).height();
    for (const QString& text : lines) {
        const QRectF room(box.left(), top, box.width(), height);
        const QRectF needed = painter.boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        const QRectF row(room.topLeft(), QSizeF(room.width(), std::max(height, needed.height())));
        painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
        top = row.bottom();
    }
    return top;
}

// The limits table as it is in the window, with ruled rows.
qreal PaintTable(QPainter& painter, const QRectF& box, qreal top, const LimitTable& table)
{
    const QFontMetricsF fm(painter.font(), painter.device());
    const qreal height = fm.height() * 1.25;
    const QStringList headings = ColumnHeadings(table);
    const qreal first = box.width() * 0.16;
    const qreal other = (box.width() - first) / (kColumns - 1);
    auto cell = [&](int column, qreal y) {
        const qreal left = column == 0 ? box.left() : box.left() + first + other * (column - 1);
        return QRectF(left + 3, y, (column == 0 ? first : other) - 6, height);
    };
    painter.setPen(QPen(Qt::black, 0));
    for (int c = 1; c < kColumns; ++c)
        painter.drawText(cell(c, top), Qt::AlignRight | Qt::AlignVCenter, headings[c]);
    top += height;
    painter.drawLine(QPointF(box.left(), top), QPointF(box.right(), top));
    for (const LimitSide& side : table.sides) {
        QFont bold = painter.font();
        bold.setBold(true);
        painter.save();
        painter.setFont(bold);
        painter.drawText(QRectF(box.left() + 3, top, box.width(), height), Qt::AlignLeft | Qt::AlignVCenter,
                         side.heading + QStringLiteral(": ") + tolerance::SourceText(side.source));
        painter.restore();
        top += height;
        // Right-aligned on the comma: shorter decimals end where the longest would.
        int decimals[kColumns] = {};
        for (const LimitRow& row : side.rows)
            for (int c = kNominal; c < kColumns; ++c)
                decimals[c] = std::max(decimals[c], DecimalsOf(CellText(side, row, c, table.inches)));
        for (const LimitRow& row : side.rows) {
            for (int c = 0; c < kColumns; ++c) {
                const QString text = Typeset(CellText(side, row, c, table.inches));
                if (c == kSymbol) {
                    painter.drawText(cell(c, top), Qt::AlignLeft | Qt::AlignVCenter, text);
                    continue;
                }
                const int missing = text.isEmpty() ? 0 : decimals[c] - DecimalsOf(text);
                const qreal pad = missing > 0
                                      ? fm.horizontalAdvance(QStringLiteral("0")) * missing +
                                            (DecimalsOf(text) == 0 ? fm.horizontalAdvance(QStringLiteral(",")) : 0)
                                      : 0;
                painter.drawText(cell(c, top).adjusted(0, 0, -pad, 0), Qt::AlignRight | Qt::AlignVCenter, text);
            }
            top += height;
            painter.setPen(QPen(QColor(180, 180, 180), 0));
            painter.drawLine(QPointF(box.left(), top), QPointF(box.right(), top));
            painter.setPen(QPen(Qt::black, 0));
        }
    }
    return top;
}

} // namespace

void PaintPage(QPainter& painter, const QSizeF& pageSize, const Content& content)
{
    painter.save();
    const qreal margin = 42;
    const QRectF page(margin, margin, pageSize.width() - 2 * margin, pageSize.height() - 2 * margin);
    const details::Report& report = content.report;
    const LimitTable& table = report.limits;
    painter.setPen(QPen(Qt::black, 0));

    qreal top = page.top();
    // The title, then the report's other designations.
    const QString title = TitleOf(content);
    QStringList others = report.designation;
    others.removeOne(title);
    painter.setFont(PageFont(16, true));
    top = Lines(painter, page, top, {title});
    painter.setFont(PageFont(10));
    top = Lines(painter, page, top, others);
    top += 8;

    // The profile drawing beside the main window's rows.
    const qreal drawingWidth = page.width() * 0.55;
    qreal besideBottom = top;
    if (!content.profile.isNull()) {
        const QSizeF size =
            QSizeF(content.profile.size()).scaled(drawingWidth, page.height() * 0.26, Qt::KeepAspectRatio);
        const QRectF place(QPointF(page.left(), top), size);
        const QPicture lines = ProfileLines(content.picture);
        if (lines.isNull()) {
            painter.drawImage(place, content.profile);
        } else {
            // The drawing's own lines and text, sharp at any printer's resolution.
            painter.save();
            painter.translate(place.topLeft());
            painter.scale(size.width() / drawings::kWidth, size.height() / drawings::kHeight);
            painter.setClipRect(QRectF(0, 0, drawings::kWidth, drawings::kHeight));
            painter.drawPicture(0, 0, lines);
            painter.restore();
        }
        besideBottom = top + size.height();
    }
    // Beside it what the main window adds to the report's nominal values, which the report gives
    // at its own precision: the core section, labelled as such (S is not the stress area As),
    // and the rest (the series, a radius), each value once.
    const QStringList before = table.Empty() ? report.lines : report.lines.mid(0, table.first);
    const QStringList after = table.Empty() ? QStringList() : report.lines.mid(table.first + table.count);
    QStringList core, rest;
    for (const auto& [caption, value] : content.mainValues) {
        const QString row = caption + value;
        if (!SymbolOf(row).isEmpty() && GivenByTheReport(row, before))
            continue;
        (OfTheCoreSection(SymbolOf(row)) ? core : rest).append(Typeset(row));
    }
    if (!core.isEmpty())
        core.prepend(QStringLiteral("Przekrój rdzenia:"));
    painter.setFont(PageFont(9));
    const QRectF right(page.left() + drawingWidth + 14, top, page.width() - drawingWidth - 14, page.height());
    top = std::max(besideBottom, Lines(painter, right, top, core + rest)) + 10;

    // The report's lines before the limits in two columns, the table, the zones, the rest.
    const qsizetype half = (before.size() + 1) / 2;
    const QRectF leftHalf(page.left(), 0, page.width() / 2, 0), rightHalf(page.center().x(), 0, page.width() / 2, 0);
    top = std::max(Lines(painter, leftHalf, top, Typeset(before.mid(0, half))),
                   Lines(painter, rightHalf, top, Typeset(before.mid(half))));
    top += 8;
    if (!table.Empty())
        top = PaintTable(painter, page, top, table) + 10;
    // A thread without limits has no zones to draw.
    if (!table.Empty()) {
        painter.setFont(PageFont(8));
        const qreal zonesHeight = 150;
        PaintZones(painter, QRectF(page.left(), top, page.width(), zonesHeight), table);
        top += zonesHeight + 10;
    }
    painter.setFont(PageFont(9));
    top = Lines(painter, page, top, Typeset(after)) + 10;

    painter.setFont(PageFont(8));
    // The standards as the main window lists them: each number beside its title.
    const QRectF numbers(page.left(), 0, page.width() * 0.22, 0);
    const QRectF titles(page.left() + page.width() * 0.22, 0, page.width() * 0.78, 0);
    for (qsizetype i = 0; i < content.standards.size(); i += 2) {
        if (content.standards[i].isEmpty())
            continue;
        const qreal start = top;
        top = Lines(painter, numbers, start, {content.standards[i]});
        top = std::max(top, Lines(painter, titles, start, content.standards.value(i + 1).split(QLatin1Char('\n'))));
    }
    // The limits' standard with the page's.
    if (!content.limitsStandard.isEmpty())
        top = std::max(Lines(painter, numbers, top, {content.limitsStandard}),
                       Lines(painter, titles, top, {QStringLiteral("Tolerancje gwintów, wymiary graniczne")}));

    // The foot line: the program and the date, and the fields filled in by hand.
    const QRectF foot(page.left(), page.bottom() - 14, page.width(), 14);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawLine(foot.topLeft(), foot.topRight());
    painter.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, Program());
    const qreal field = page.width() * 0.26;
    for (const auto& [at, caption] : {std::pair{0.22, "Rysunek nr"}, std::pair{0.52, "Opracował"}}) {
        const QRectF box(page.left() + page.width() * at, foot.top(), field, foot.height());
        const QString text = QString::fromUtf8(caption);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
        // The line to write on, from after the caption to the field's end.
        const qreal from = box.left() + painter.fontMetrics().horizontalAdvance(text) + 4;
        painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
        painter.drawLine(QPointF(from, foot.bottom() - 2), QPointF(box.right() - 8, foot.bottom() - 2));
        painter.setPen(QPen(Qt::black, 0));
    }
    painter.drawText(foot, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Data: ") + content.date.toString(Qt::ISODate));
    painter.restore();
}

namespace {

// The one way a sheet reaches paper or a file: the device set to 72 dots per inch, so that one
// unit is one point, as the page is laid out and as its fonts are set, from the page's corner.
void PaintOn(QPagedPaintDevice& device, const Content& content)
{
    QPainter painter(&device);
    PaintPage(painter, device.pageLayout().fullRectPoints().size(), content);
}

} // namespace

int WritePdf(const QString& file, const Content& content)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setResolution(72);
        writer.setTitle(TitleOf(content));
        writer.setCreator(Program());
        PaintOn(writer, content);
    }
    return sysfile::WriteWhole(file, bytes);
}

void Print(QPagedPaintDevice& printer, const Content& content)
{
    PaintOn(printer, content);
}

} // namespace sheet
