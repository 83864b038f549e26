#include "tools/drawings/drawings.h"

#include <QBuffer>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <stdexcept>
#include <string>

namespace drawings {

namespace {

constexpr double kPi = std::numbers::pi;

double Radians(double degrees)
{
    return degrees * kPi / 180.0;
}

double Degrees(double radians)
{
    return radians * 180.0 / kPi;
}

// A direction given as on paper: degrees counter-clockwise from the positive x axis, y up.
QPointF Along(double degrees, double length)
{
    return {length * std::cos(Radians(degrees)), -length * std::sin(Radians(degrees))};
}

// The direction of a vector of the image, in the degrees of Along().
double Heading(QPointF d)
{
    return Degrees(std::atan2(-d.y(), d.x()));
}

const QColor kInk(0x1a, 0x1e, 0x24);
const QColor kThin(0x3c, 0x44, 0x4e);
const QColor kConstruction(0x8a, 0x93, 0x9e);
const QColor kScrew(0xd6, 0xe2, 0xee);
const QColor kNut(0xf0, 0xeb, 0xe0);
const QColor kPaper(Qt::white);

// Symbols in an italic serif as in print; digits of subscripts and angles upright.
constexpr const char* kFamily = "Liberation Serif";

QFont Lettering(double pixels, bool italic)
{
    QFont font(QString::fromLatin1(kFamily));
    font.setPixelSize(static_cast<int>(pixels));
    font.setItalic(italic);
    // Grey-scale antialiasing and no hinting from the machine's settings: the same glyphs on
    // every run, so the pictures come out byte for byte the same.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontInfo found(font);
    if (found.family() != font.family())
        throw std::runtime_error(std::string("the lettering font ") + kFamily + " is not installed (found " +
                                 found.family().toStdString() + ")");
    return font;
}

// The thread along a horizontal axis, screw below the profile, nut above, in pixels.
// Every profile here is symmetric with tooth and gap equal at the pitch line.
struct Thread {
    double pitch;     // P
    double half;      // half the flank angle, radians
    double pitchLine; // y of the pitch diameter
    double start;     // x of the first root centre; the profile runs whole pitches from there
    double axis;      // y of the thread axis

    double H() const { return pitch / (2 * std::tan(half)); }
    double Apex() const { return pitchLine - H() / 2; }
    double Base() const { return pitchLine + H() / 2; }
    double Tooth(int k) const { return start + pitch / 2 + k * pitch; }
    // x of the left (side -1) or right (side +1) flank of tooth k at height y.
    double Flank(int k, int side, double y) const
    {
        return Tooth(k) + side * (pitch / 4 + (y - pitchLine) * std::tan(half));
    }
};

// The profile line from the first root centre over `teeth` teeth, flats at `top` and `bottom`.
QPainterPath FlatProfile(const Thread& t, int teeth, double top, double bottom)
{
    QPainterPath path(QPointF(t.start, bottom));
    for (int k = 0; k < teeth; ++k) {
        path.lineTo(t.Flank(k, -1, bottom), bottom);
        path.lineTo(t.Flank(k, -1, top), top);
        path.lineTo(t.Flank(k, 1, top), top);
        path.lineTo(t.Flank(k, 1, bottom), bottom);
        path.lineTo(t.Tooth(k) + t.pitch / 2, bottom);
    }
    return path;
}

// Crest and root arcs of radius r tangent to both flanks.
double CrestCentre(const Thread& t, double r)
{
    return t.Apex() + r / std::sin(t.half);
}

double RootCentre(const Thread& t, double r)
{
    return t.Base() - r / std::sin(t.half);
}

QPainterPath RoundProfile(const Thread& t, int teeth, double r)
{
    const double a = Degrees(t.half);
    const double crest = CrestCentre(t, r);
    const double root = RootCentre(t, r);
    QPainterPath path(QPointF(t.start, root + r));
    for (int k = 0; k < teeth; ++k) {
        const double c = t.Tooth(k);
        path.arcTo(QRectF(c - t.pitch / 2 - r, root - r, 2 * r, 2 * r), 270, 90 - a);
        path.arcTo(QRectF(c - r, crest - r, 2 * r, 2 * r), 180 - a, -(180 - 2 * a));
        path.arcTo(QRectF(c + t.pitch / 2 - r, root - r, 2 * r, 2 * r), 180 + a, 90 - a);
    }
    return path;
}

// The material on either side of a profile line: down to the axis, or up past the top edge.
QPainterPath Below(const QPainterPath& profile, double axis)
{
    QPainterPath area = profile;
    area.lineTo(profile.currentPosition().x(), axis);
    area.lineTo(profile.elementAt(0).x, axis);
    area.closeSubpath();
    return area;
}

QPainterPath Above(const QPainterPath& profile)
{
    QPainterPath area = profile;
    area.lineTo(profile.currentPosition().x(), -2);
    area.lineTo(profile.elementAt(0).x, -2);
    area.closeSubpath();
    return area;
}

class Sheet {
public:
    // Draws on `painter` in the picture's own pixels, 0,0 to kWidth,kHeight: a picture file's
    // image, or the sheet's page scaled to the profile's place.
    explicit Sheet(QPainter& painter) : painter_(painter)
    {
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setRenderHint(QPainter::TextAntialiasing);
        painter_.fillRect(QRectF(0, 0, kWidth, kHeight), kPaper);
    }

    void Fill(const QPainterPath& area, const QColor& colour) { painter_.fillPath(area, colour); }

    void Profile(const QPainterPath& line)
    {
        painter_.strokePath(line, QPen(kInk, 1.7, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    }

    void Line(QPointF a, QPointF b, const QColor& colour = kThin)
    {
        painter_.setPen(QPen(colour, 0.9, Qt::SolidLine, Qt::FlatCap));
        painter_.drawLine(a, b);
    }

    // Axis and pitch line: long dash, gap, dot, gap.
    void ChainLine(QPointF a, QPointF b)
    {
        QPen pen(kThin, 0.9, Qt::CustomDashLine, Qt::FlatCap);
        const double w = pen.widthF();
        pen.setDashPattern({14 / w, 3 / w, 2 / w, 3 / w});
        painter_.setPen(pen);
        painter_.drawLine(a, b);
    }

    // A filled arrowhead with its tip at `tip`, pointing in `degrees`.
    void Arrow(QPointF tip, double degrees)
    {
        const QPointF back = tip - Along(degrees, 7.5);
        const QPointF side = Along(degrees + 90, 2.3);
        const QPointF head[] = {tip, back + side, back - side};
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(kInk);
        painter_.drawPolygon(head, 3);
        painter_.setBrush(Qt::NoBrush);
    }

    // Dimension line between two points with an arrow at each end.
    void Dimension(QPointF a, QPointF b)
    {
        Line(a, b, kInk);
        const double degrees = Heading(b - a);
        Arrow(b, degrees);
        Arrow(a, degrees + 180);
    }

    // A diameter dimensioned from the axis: one arrow, at the diameter's level.
    void FromAxis(double x, double axis, double level)
    {
        Line(QPointF(x, axis), QPointF(x, level), kInk);
        Arrow(QPointF(x, level), level < axis ? 90 : 270);
    }

    // Text centred on `centre`, on a patch of `background` that interrupts the lines below it.
    void Symbol(QPointF centre, const QString& base, const QString& sub, const QColor& background)
    {
        const QFont big = Lettering(17, true);
        const QFont small = Lettering(11, false);
        const QFontMetricsF bm(big);
        const QFontMetricsF sm(small);
        const double wb = bm.horizontalAdvance(base);
        const double ws = sub.isEmpty() ? 0 : sm.horizontalAdvance(sub) + 0.5;
        const double cap = bm.capHeight();
        const double left = centre.x() - (wb + ws) / 2;
        const double baseline = centre.y() + cap / 2;
        const double subline = baseline + 3.5;
        const double bottom = sub.isEmpty() ? baseline + 1 : subline + 1;
        painter_.fillRect(
            QRectF(QPointF(left - 2.5, baseline - cap - 2.5), QPointF(left + wb + ws + 2.5, bottom + 1.5)), background);
        painter_.setPen(kInk);
        painter_.setFont(big);
        painter_.drawText(QPointF(left, baseline), base);
        if (!sub.isEmpty()) {
            painter_.setFont(small);
            painter_.drawText(QPointF(left + wb + 0.5, subline), sub);
        }
    }

    // Upright text centred on `centre`, on a patch of `background` when one is given.
    void Words(QPointF centre, const QString& text, double pixels, const QColor& colour,
               const QColor& background = QColor())
    {
        const QFont font = Lettering(pixels, false);
        const QFontMetricsF fm(font);
        const double w = fm.horizontalAdvance(text);
        const double cap = fm.capHeight();
        const QPointF origin(centre.x() - w / 2, centre.y() + cap / 2);
        if (background.isValid())
            painter_.fillRect(QRectF(origin.x() - 2, origin.y() - cap - 2, w + 4, cap + 4), background);
        painter_.setPen(colour);
        painter_.setFont(font);
        painter_.drawText(origin, text);
    }

    // The angle between two lines through `vertex`, from `from` to `to` degrees (counter-clockwise),
    // marked with an arc of `radius`. With `outside` the arrows stand outside the arc and point
    // at the lines, for angles too small to hold two arrows.
    void Angle(QPointF vertex, double from, double to, double radius, bool outside)
    {
        const double arrowDegrees = Degrees(7.5 / radius);
        const double spare = outside ? arrowDegrees + 4 : 0;
        QPainterPath arc;
        const QRectF box(vertex.x() - radius, vertex.y() - radius, 2 * radius, 2 * radius);
        arc.arcMoveTo(box, from - spare);
        arc.arcTo(box, from - spare, to - from + 2 * spare);
        painter_.strokePath(arc, QPen(kInk, 0.9, Qt::SolidLine, Qt::FlatCap));
        // Each arrow lies along the chord from where its back meets the arc to its tip.
        const auto arrowAt = [&](double at, double backAt) {
            const QPointF tip = vertex + Along(at, radius);
            Arrow(tip, Heading(tip - (vertex + Along(backAt, radius))));
        };
        if (outside) {
            arrowAt(from, from - arrowDegrees);
            arrowAt(to, to + arrowDegrees);
        } else {
            arrowAt(from, from + arrowDegrees);
            arrowAt(to, to - arrowDegrees);
        }
    }

private:
    QPainter& painter_;
};

// The parts of the drawings, each placed by the thread's geometry.

void AxisAndPitchLine(Sheet& s, const Thread& t, double pitchLineFrom, double right)
{
    s.ChainLine(QPointF(4, t.axis), QPointF(kWidth - 4, t.axis));
    s.ChainLine(QPointF(pitchLineFrom, t.pitchLine), QPointF(right, t.pitchLine));
}

void Triangles(Sheet& s, const Thread& t, int teeth)
{
    for (int k = 0; k < teeth; ++k) {
        const QPointF apex(t.Tooth(k), t.Apex());
        s.Line(QPointF(t.Tooth(k) - t.pitch / 2, t.Base()), apex, kConstruction);
        s.Line(apex, QPointF(t.Tooth(k) + t.pitch / 2, t.Base()), kConstruction);
    }
}

// H as the height of the fundamental triangle of tooth k, along its centre line.
void TriangleHeight(Sheet& s, const Thread& t, int k)
{
    const double c = t.Tooth(k);
    s.Line(QPointF(c - t.pitch / 2, t.Base()), QPointF(c + t.pitch / 2, t.Base()), kConstruction);
    s.Dimension(QPointF(c, t.Base()), QPointF(c, t.Apex()));
    s.Symbol(QPointF(c, t.pitchLine), QStringLiteral("H"), QString(), kScrew);
}

// P between the apexes of teeth k and k + 1, above the profile.
void PitchAtTop(Sheet& s, const Thread& t, int k, double y)
{
    const double a = t.Tooth(k);
    const double b = t.Tooth(k + 1);
    s.Line(QPointF(a, t.Apex() - 3), QPointF(a, y - 4));
    s.Line(QPointF(b, t.Apex() - 3), QPointF(b, y - 4));
    s.Dimension(QPointF(a, y), QPointF(b, y));
    s.Symbol(QPointF((a + b) / 2, y), QStringLiteral("P"), QString(), kNut);
}

// The flank angle above the apex of tooth k: the flank lines crossed and an arc between them.
void AngleAtApex(Sheet& s, const Thread& t, int k, double radius, const QString& text)
{
    const double a = Degrees(t.half);
    const QPointF apex(t.Tooth(k), t.Apex());
    s.Line(apex, apex + Along(90 - a, radius + 8), kConstruction);
    s.Line(apex, apex + Along(90 + a, radius + 8), kConstruction);
    s.Angle(apex, 90 - a, 90 + a, radius, false);
    s.Words(apex + QPointF(0, -radius - 9), text, 14, kInk, kNut);
}

// The two parts named where their material is plain.
void Materials(Sheet& s, QPointF nut, QPointF screw)
{
    const QColor words(0x5a, 0x63, 0x6e);
    s.Words(nut, QStringLiteral("nakrętka"), 12, words);
    s.Words(screw, QStringLiteral("śruba"), 12, words);
}

// Extension line from a point of the profile to just past a dimension line at `column`.
void Extension(Sheet& s, QPointF from, double column)
{
    s.Line(from, QPointF(column - 3, from.y()));
}

struct Diameter {
    double column;
    double level;
    const char* base;
    const char* sub;
    double labelY;
};

void Diameters(Sheet& s, const Thread& t, std::initializer_list<Diameter> list)
{
    for (const Diameter& d : list) {
        s.FromAxis(d.column, t.axis, d.level);
        s.Symbol(QPointF(d.column, d.labelY), QString::fromLatin1(d.base), QString::fromLatin1(d.sub), kPaper);
    }
}

// The flank angle below the base vertex after tooth k, where a tall triangle leaves no room
// above its apex.
void AngleAtBase(Sheet& s, const Thread& t, int k, double radius, const QString& text, QPointF textAt)
{
    const double a = Degrees(t.half);
    const QPointF vertex(t.Tooth(k) + t.pitch / 2, t.Base());
    s.Line(vertex, vertex + Along(270 - a, radius + 10), kConstruction);
    s.Line(vertex, vertex + Along(270 + a, radius + 10), kConstruction);
    s.Angle(vertex, 270 - a, 270 + a, radius, true);
    s.Words(textAt, text, 14, kInk, kScrew);
}

// A gap between two levels too small for arrows inside: arrows from both sides at x.
void Gap(Sheet& s, double x, double upper, double lower)
{
    s.Line(QPointF(x, upper - 14), QPointF(x, upper), kInk);
    s.Arrow(QPointF(x, upper), 270);
    s.Line(QPointF(x, lower + 14), QPointF(x, lower), kInk);
    s.Arrow(QPointF(x, lower), 90);
}

// Radius of an arc centred at `centre`: a leader from the label through the centre, the arrow
// on the arc.
void Radius(Sheet& s, QPointF centre, double r, double degrees, const QColor& background)
{
    const QPointF tip = centre + Along(degrees, r);
    s.Line(centre + Along(degrees + 180, 27), tip, kInk);
    s.Arrow(tip, degrees);
    s.Symbol(centre + Along(degrees + 180, 35), QStringLiteral("R"), QString(), background);
}

// 60° basic profile: crest flat H/8 below the apex, root flat H/4 above the base.
void Metric(QPainter& p)
{
    const Thread t{96, Radians(30), 104, 62, 222};
    const double crest = t.Apex() + t.H() / 8;
    const double root = t.Base() - t.H() / 4;
    const QPainterPath profile = FlatProfile(t, 3, crest, root);

    Sheet s(p);
    s.Fill(Above(profile), kNut);
    s.Fill(Below(profile, t.axis), kScrew);
    AxisAndPitchLine(s, t, 29, kWidth);
    Triangles(s, t, 3);
    s.Profile(profile);

    TriangleHeight(s, t, 0);
    AngleAtApex(s, t, 0, 22, QStringLiteral("60°"));
    PitchAtTop(s, t, 1, 15);
    Materials(s, QPointF(160, 14), QPointF(206, 196));

    Extension(s, QPointF(t.Flank(0, -1, crest), crest), 14);
    Extension(s, QPointF(t.start, root), 50);
    Diameters(s, t, {{14, crest, "d", "", 182}, {32, t.pitchLine, "d", "2", 182}, {50, root, "d", "1", 182}});
}

// 30° profile of screw and nut with the crest clearance ac at both diameters.
void Trapezoidal(QPainter& p)
{
    const Thread t{80, Radians(15), 100, 62, 222};
    const double ac = 6; // a little more than to scale, to stay visible
    const double d = t.pitchLine - t.pitch / 4;
    const double D4 = d - ac;
    const double D1 = t.pitchLine + t.pitch / 4;
    const double d3 = D1 + ac;
    const QPainterPath screw = FlatProfile(t, 3, d, d3);
    const QPainterPath nut = FlatProfile(t, 3, D4, D1);
    const double right = t.start + 3 * t.pitch;

    Sheet s(p);
    s.Fill(Above(nut), kNut);
    s.Fill(Below(screw, t.axis), kScrew);
    AxisAndPitchLine(s, t, 29, right + 4);
    Triangles(s, t, 3);
    s.Profile(nut);
    s.Profile(screw);

    TriangleHeight(s, t, 0);
    PitchAtTop(s, t, 0, 9);
    AngleAtBase(s, t, 1, 22, QStringLiteral("30°"), QPointF(t.Tooth(1) + t.pitch / 2 + 28, t.Base() + 24));
    Materials(s, QPointF(222, 12), QPointF(130, 204));

    Gap(s, t.Tooth(2), D4, d);
    s.Symbol(QPointF(t.Tooth(2) + 22, 62), QStringLiteral("a"), QStringLiteral("c"), kNut);
    Gap(s, right - 6, D1, d3);
    s.Symbol(QPointF(right + 9, 108), QStringLiteral("a"), QStringLiteral("c"), kPaper);

    Extension(s, QPointF(t.Flank(0, -1, d), d), 14);
    Extension(s, QPointF(t.start, d3), 50);
    Diameters(s, t, {{14, d, "d", "", 182}, {32, t.pitchLine, "d", "2", 182}, {50, d3, "d", "3", 182}});
    Extension(s, QPointF(right, D1), 318 + 6);
    Extension(s, QPointF(t.Flank(2, 1, D4), D4), 338 + 6);
    Diameters(s, t, {{318, D1, "D", "1", 165}, {338, D4, "D", "4", 190}});
}

// Profile with crest and root rounded by R, both tangent to the flanks.
void Rounded(QPainter& p, double degrees, double rOverP, const QString& angle)
{
    const Thread t{96, Radians(degrees / 2), 104, 62, 222};
    const double r = rOverP * t.pitch;
    const double crest = CrestCentre(t, r) - r;
    const double root = RootCentre(t, r) + r;
    const QPainterPath profile = RoundProfile(t, 3, r);

    Sheet s(p);
    s.Fill(Above(profile), kNut);
    s.Fill(Below(profile, t.axis), kScrew);
    AxisAndPitchLine(s, t, 29, kWidth);
    Triangles(s, t, 3);
    s.Profile(profile);

    TriangleHeight(s, t, 0);
    AngleAtApex(s, t, 0, 22, angle);
    PitchAtTop(s, t, 1, 15);
    Radius(s, QPointF(t.Tooth(1) + t.pitch / 2, RootCentre(t, r)), r, 290, kNut);
    Materials(s, QPointF(160, 14), QPointF(206, 196));

    Extension(s, QPointF(t.Tooth(0), crest), 14);
    Extension(s, QPointF(t.start, root), 50);
    Diameters(s, t, {{14, crest, "d", "", 182}, {32, t.pitchLine, "d", "2", 182}, {50, root, "d", "1", 182}});
}

// 55° pipe thread: R = 0.137329 P, the crests and roots cut H/6 from the triangle.
void PipeG(QPainter& p)
{
    Rounded(p, 55, 0.137329, QStringLiteral("55°"));
}

// 80° thread of installation tubes. The table holds each size's own radius; about a tenth of the
// pitch shows the shape.
void Tube(QPainter& p)
{
    Rounded(p, 80, 0.107, QStringLiteral("80°"));
}

// The taper drawn steeper than 1:16 so that it shows: each point of the profile moves up by kLean
// of its distance from the small end (a shear keeps the teeth's bisectors perpendicular to the
// axis, as both standards draw them).
constexpr double kLean = 0.075;

QPainterPath Leaned(const QPainterPath& path, double from)
{
    return QTransform(1, -kLean, 0, 1, 0, kLean * from).map(path);
}

// The thread as it stands at x: the pitch line raised by the taper there.
Thread At(const Thread& t, double x)
{
    Thread local = t;
    local.pitchLine -= kLean * (x - t.start);
    return local;
}

double LeanedY(const Thread& t, double x, double y)
{
    return y - kLean * (x - t.start);
}

// A plane across the thread: a thin chain line from the top edge to the axis.
void Plane(Sheet& s, double x, double top, double axis)
{
    s.ChainLine(QPointF(x, top), QPointF(x, axis));
}

// A length along the axis between two planes at `y`, its symbol in the middle.
void AxialLength(Sheet& s, double from, double to, double y, const QString& base, const QString& sub,
                 const QColor& background)
{
    s.Dimension(QPointF(from, y), QPointF(to, y));
    s.Symbol(QPointF((from + to) / 2, y), base, sub, background);
}

// 55° taper pipe thread of ISO 7-1: the screw R in the nut (Rc, or the parallel Rp), the gauge
// plane half a pitch behind the nut's face, the gauge length a from the screw's small end.
void TaperR(QPainter& p)
{
    const Thread t{54, Radians(27.5), 132, 22, 222};
    const int teeth = 6;
    const double r = 0.137278 * t.pitch;
    const QPainterPath profile = Leaned(RoundProfile(t, teeth, r), t.start);
    const double face = t.Tooth(2) + t.pitch / 2; // the nut's face, at a root of the screw
    const double gauge = face + t.pitch / 2;
    const double right = t.start + teeth * t.pitch;

    Sheet s(p);
    QPainterPath nut;
    nut.addRect(QRectF(face, -2, kWidth, t.axis));
    s.Fill(Above(profile).intersected(nut), kNut);
    s.Fill(Below(profile, t.axis), kScrew);
    s.ChainLine(QPointF(4, t.axis), QPointF(kWidth - 4, t.axis));
    s.ChainLine(QPointF(t.start, t.pitchLine), QPointF(right, LeanedY(t, right, t.pitchLine)));
    s.Profile(profile);
    s.Line(QPointF(face, 0), QPointF(face, LeanedY(t, face, t.Apex() + 2)), kInk);
    s.Line(QPointF(t.start, LeanedY(t, t.start, RootCentre(t, r) + r)), QPointF(t.start, t.axis), kInk);
    Plane(s, gauge, 30, LeanedY(t, gauge, t.Apex()));

    AngleAtApex(s, At(t, t.Tooth(0)), 0, 20, QStringLiteral("55°"));
    // Half a pitch from the face to the gauge plane, with the arrows outside.
    s.Line(QPointF(face - 16, 42), QPointF(gauge + 16, 42), kInk);
    s.Arrow(QPointF(face, 42), 0);
    s.Arrow(QPointF(gauge, 42), 180);
    s.Words(QPointF((face + gauge) / 2, 30), QStringLiteral("½P"), 14, kInk, kNut);
    s.Words(QPointF(right - 24, 14), QStringLiteral("1:16"), 14, kInk, kNut);
    s.Words(QPointF(face + 60, 66), QStringLiteral("nakrętka"), 12, QColor(0x5a, 0x63, 0x6e));
    s.Words(QPointF(t.start + 34, 206), QStringLiteral("śruba"), 12, QColor(0x5a, 0x63, 0x6e));

    AxialLength(s, t.start, gauge, 186, QStringLiteral("a"), QString(), kScrew);
    // The gauge plane meets a crest: d is the major diameter there.
    s.FromAxis(gauge, t.axis, LeanedY(t, gauge, CrestCentre(t, r) - r));
    s.Symbol(QPointF(gauge, 160), QStringLiteral("d"), QString(), kScrew);
}

// 60° NPT thread of ASME B1.20.1: the pitch diameters E0 at the small end and E1 at the
// hand-tight plane L1 from it, and the effective thread L2.
void Npt(QPainter& p)
{
    const Thread t{50, Radians(30), 128, 22, 222};
    const int teeth = 6;
    const double h = 0.8 * t.H();
    const QPainterPath profile = Leaned(FlatProfile(t, teeth, t.pitchLine - h / 2, t.pitchLine + h / 2), t.start);
    const double right = t.start + teeth * t.pitch;
    const double l1 = t.start + 3.5 * t.pitch;
    const double l2 = right - 0.5 * t.pitch;

    Sheet s(p);
    s.Fill(Below(profile, t.axis), kScrew);
    s.ChainLine(QPointF(4, t.axis), QPointF(kWidth - 4, t.axis));
    s.ChainLine(QPointF(t.start, t.pitchLine), QPointF(right, LeanedY(t, right, t.pitchLine)));
    s.Profile(profile);
    s.Line(QPointF(t.start, LeanedY(t, t.start, t.pitchLine + h / 2)), QPointF(t.start, t.axis), kInk);
    for (const double x : {t.start, l1, l2})
        s.Line(QPointF(x, 14), QPointF(x, LeanedY(t, x, t.pitchLine - h / 2) - 4));

    AngleAtApex(s, At(t, t.Tooth(1)), 1, 18, QStringLiteral("60°"));
    AxialLength(s, t.start, l1, 46, QStringLiteral("L"), QStringLiteral("1"), kPaper);
    AxialLength(s, t.start, l2, 22, QStringLiteral("L"), QStringLiteral("2"), kPaper);
    s.Words(QPointF(right + 10, 60), QStringLiteral("1:16"), 14, kInk, kPaper);
    s.Words(QPointF(l2 - 30, 206), QStringLiteral("śruba"), 12, QColor(0x5a, 0x63, 0x6e));

    s.FromAxis(t.start + 8, t.axis, t.pitchLine - kLean * 8);
    s.Symbol(QPointF(t.start + 8, 182), QStringLiteral("E"), QStringLiteral("0"), kScrew);
    s.FromAxis(l1, t.axis, LeanedY(t, l1, t.pitchLine));
    s.Symbol(QPointF(l1, 182), QStringLiteral("E"), QStringLiteral("1"), kScrew);
}

} // namespace

const std::vector<Drawing>& All()
{
    static const std::vector<Drawing> all{
        {"metryczny.bmp", Metric},  {"trapezowy.bmp", Trapezoidal}, {"rurowy_walc.bmp", PipeG},
        {"instalacyjny.bmp", Tube}, {"rurowy_stoz.bmp", TaperR},    {"npt.bmp", Npt},
    };
    return all;
}

const Drawing* Of(const QString& file)
{
    for (const Drawing& drawing : All())
        if (file == QLatin1String(drawing.file))
            return &drawing;
    return nullptr;
}

QImage Image(const Drawing& drawing)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(kPaper);
    // 96 dpi in the header, whatever the screen of the machine that draws.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    QPainter painter(&image);
    drawing.paint(painter);
    painter.end();
    return image;
}

QByteArray Bitmap(const Drawing& drawing)
{
    const QImage image = Image(drawing);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP"))
        throw std::runtime_error(std::string("cannot encode ") + drawing.file);
    return bytes;
}

} // namespace drawings
