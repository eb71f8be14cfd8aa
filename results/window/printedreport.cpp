// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printedreport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <numeric>

namespace PrintedReport {

namespace {

// Dots per inch. The writer and the page measurements must share this value, or the layout would
// not match what is drawn.
constexpr int Resolution = 300;
// On upright A4 this leaves 210 - 24 = 186 mm, about 2197 device pixels, for the table.
constexpr double MarginMm = 12.0;
constexpr qreal CellPadding = 12; // device pixels either side of a cell's text, about 1 mm

// Only the US system gets Letter; the imperial system of the UK gets A4 like the metric one.
QPageSize localPageSize()
{
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                        : QPageSize::A4);
}

// The other fonts derive from this one, so the family and the shaping strategy are the same in
// measuring and in drawing.
QFont bodyFont()
{
    QFont f(QStringLiteral("Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(8.5);
    // No ligatures: a reader searching or copying the text must find "fi" as two letters.
    // Scripts that need shaping still get it.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

QFont boldFont(qreal points)
{
    QFont f = bodyFont();
    f.setBold(true);
    f.setPointSizeF(points);
    return f;
}

// Each column's width: its widest text where they all fit; otherwise the narrow columns keep
// theirs and the others share what is left evenly, their text wrapped.
std::vector<qreal> fitColumns(const std::vector<qreal>& natural, qreal available)
{
    std::vector<qreal> widths = natural;
    if (std::accumulate(natural.begin(), natural.end(), 0.0) <= available)
        return widths;
    // Columns marked here keep their natural width. With natural widths 100, 300 and 900 in 900,
    // the first share is 300 and fixes the first two; the next is 500, which fixes nothing more,
    // so the result is 100, 300 and 500.
    std::vector<bool> fixed(natural.size(), false);
    // Each fixed column may leave more for the rest, so the share is worked out again until no
    // further column fits. Every pass fixes at least one column or ends the loop.
    for (;;) {
        qreal left = available;
        int open = 0;
        for (size_t c = 0; c < natural.size(); ++c) {
            if (fixed[c])
                left -= natural[c];
            else
                ++open;
        }
        // Every column turned out narrow enough, and widths still holds the natural ones.
        if (open == 0)
            break;
        // The floor of 48 pixels leaves 24 for text once the padding on both sides is taken off.
        const qreal share = std::max<qreal>(left / open, 4 * CellPadding);
        bool changed = false;
        for (size_t c = 0; c < natural.size(); ++c) {
            if (!fixed[c] && natural[c] <= share) {
                fixed[c] = true;
                changed = true;
            }
        }
        if (!changed) {
            for (size_t c = 0; c < natural.size(); ++c)
                widths[c] = fixed[c] ? natural[c] : share;
            break;
        }
    }
    return widths;
}

// Worked out once by layOut for the whole report; drawPage only reads it, so measuring and drawing
// must use the same fonts, paddings and wrap flags.
struct Layout
{
    QPageLayout page;
    QRectF area; // in device pixels, the painter's origin at its top left
    std::vector<qreal> widths;
    std::vector<qreal> rowHeights;
    qreal headerRowHeight = 0;
    qreal topHeight = 0; // the title block above the table
    qreal footHeight = 0;
    // Half-open: the second index is the first row of the next page.
    std::vector<std::pair<size_t, size_t>> pages; // row ranges
};

// Both widths include the padding, which is taken off only for wrapping. The 1e6 height stands for
// no limit, and the wrap flag must be the one drawRow uses, or the text would not fit the height
// reserved.
qreal cellHeight(const QFontMetricsF& m, const QString& text, qreal natural, qreal width)
{
    if (natural <= width)
        return m.height();
    return m.boundingRect(QRectF(0, 0, width - 2 * CellPadding, 1e6), Qt::TextWrapAnywhere, text).height();
}

// Called for measuring and again for drawing, so both see the same lines. An empty subtitle or
// filter takes no line.
QStringList titleLines(const Content& c)
{
    //: Above a printed report: when it was made.
    const QString made =
        QCoreApplication::translate("PrintedReport", "Made %1").arg(QLocale().toString(c.made, QLocale::LongFormat));
    QStringList lines;
    for (const QString& line : {c.subtitle, c.filter, made})
        if (!line.isEmpty())
            lines << line;
    return lines;
}

// Each step needs the one before: natural widths decide the orientation, the page gives the fitted
// widths, these give the row heights, and the heights divide the rows into pages. The metrics are
// taken on the writer so that they come out in its pixels.
Layout layOut(const Content& c, QPdfWriter& writer)
{
    Layout l;
    const QFontMetricsF body(bodyFont(), &writer);
    const QFontMetricsF bold(boldFont(8.5), &writer);
    const size_t columns = size_t(c.table.header.size());
    std::vector<qreal> natural(columns, 0);
    std::vector<std::vector<qreal>> cellWidths(c.table.rows.size());
    // Starting from the header gives a table without rows its widths too.
    for (size_t col = 0; col < columns; ++col)
        natural[col] = bold.horizontalAdvance(c.table.header.at(qsizetype(col))) + 2 * CellPadding;
    for (size_t r = 0; r < c.table.rows.size(); ++r) {
        const QStringList& row = c.table.rows[r];
        cellWidths[r].resize(columns, 0);
        // A row may be shorter than the header; cells beyond the header's columns are ignored.
        for (size_t col = 0; col < columns && col < size_t(row.size()); ++col) {
            cellWidths[r][col] = body.horizontalAdvance(row.at(qsizetype(col))) + 2 * CellPadding;
            natural[col] = std::max(natural[col], cellWidths[r][col]);
        }
    }
    // The page turned where the table is too wide to stand upright.
    const QMarginsF margins(MarginMm, MarginMm, MarginMm, MarginMm);
    QPageLayout portrait(localPageSize(), QPageLayout::Portrait, margins, QPageLayout::Millimeter);
    const qreal tableWidth = std::accumulate(natural.begin(), natural.end(), 0.0);
    // On A4, a table 2500 pixels wide exceeds the 2197 of the upright page and gets a landscape
    // one with about 3224.
    l.page = tableWidth > portrait.paintRectPixels(Resolution).width()
                 ? QPageLayout(localPageSize(), QPageLayout::Landscape, margins, QPageLayout::Millimeter)
                 : portrait;
    l.area = QRectF(QPointF(0, 0), QSizeF(l.page.paintRectPixels(Resolution).size()));
    l.widths = fitColumns(natural, l.area.width());

    l.headerRowHeight = 0;
    for (size_t col = 0; col < columns; ++col)
        l.headerRowHeight = std::max(l.headerRowHeight,
                                     cellHeight(bold, c.table.header.at(qsizetype(col)), natural[col], l.widths[col]));
    l.headerRowHeight += CellPadding;
    l.rowHeights.resize(c.table.rows.size());
    // Only cells wider than their fitted column are measured for wrapping; the others take one
    // line, which is also the least a row gets.
    for (size_t r = 0; r < c.table.rows.size(); ++r) {
        qreal h = body.height();
        const QStringList& row = c.table.rows[r];
        for (size_t col = 0; col < columns && col < size_t(row.size()); ++col)
            if (cellWidths[r][col] > l.widths[col])
                h = std::max(h, cellHeight(body, row.at(qsizetype(col)), cellWidths[r][col], l.widths[col]));
        l.rowHeights[r] = h + CellPadding / 2;
    }
    const QFontMetricsF title(boldFont(13), &writer);
    // This sum must follow the steps of y in drawPage: title, padding, the title lines, two
    // paddings. A change in one needs the same change in the other.
    l.topHeight = title.boundingRect(l.area, Qt::TextWordWrap, c.title).height() + CellPadding;
    for (const QString& line : titleLines(c))
        l.topHeight += body.boundingRect(l.area, Qt::TextWordWrap, line).height();
    l.topHeight += 2 * CellPadding;
    l.footHeight = body.height() + 2 * CellPadding;

    // The same for every page, as the title block, header row and foot are drawn on each.
    const qreal room = l.area.height() - l.topHeight - l.headerRowHeight - l.footHeight;
    size_t first = 0;
    // The second condition gives an empty table one page with the range 0 to 0. With room for 1000
    // and three rows of 400, the pages are 0 to 2 and 2 to 3.
    while (first < c.table.rows.size() || l.pages.empty()) {
        size_t last = first;
        qreal used = 0;
        // At least one row a page, however tall.
        while (last < c.table.rows.size() && (last == first || used + l.rowHeights[last] <= room))
            used += l.rowHeights[last++];
        l.pages.emplace_back(first, last);
        first = last;
        if (first >= c.table.rows.size())
            break;
    }
    return l;
}

// Measures with m but draws in the painter's current font, so the caller must set the font that m
// belongs to.
void drawRow(QPainter& p, const QStringList& cells, const Layout& l, const std::vector<bool>& right, qreal y,
             qreal height, const QFontMetricsF& m)
{
    qreal x = 0;
    for (size_t col = 0; col < l.widths.size(); ++col) {
        const QString text = col < size_t(cells.size()) ? cells.at(qsizetype(col)) : QString();
        const QRectF cell(x + CellPadding, y + CellPadding / 4, l.widths[col] - 2 * CellPadding, height);
        // The half pixel absorbs rounding: a column exactly as wide as its widest text must not
        // wrap it.
        const bool fits = m.horizontalAdvance(text) <= cell.width() + 0.5;
        const int align = (col < right.size() && right[col] ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
        p.drawText(cell, align | (fits ? Qt::TextSingleLine : Qt::TextWrapAnywhere), text);
        x += l.widths[col];
    }
}

void drawPage(QPainter& p, const Content& c, const Layout& l, size_t page)
{
    const QFont body = bodyFont();
    const QFont bold = boldFont(8.5);
    const QFontMetricsF bodyMetrics(body, p.device());
    const QFontMetricsF boldMetrics(bold, p.device());
    qreal y = 0;
    p.setPen(Qt::black);
    p.setFont(boldFont(13));
    QRectF used;
    // The rectangle handed back tells how tall the text came out, so a title that wraps pushes the
    // rest down.
    p.drawText(QRectF(0, y, l.area.width(), l.area.height()), Qt::TextWordWrap, c.title, &used);
    y += used.height() + CellPadding;
    p.setFont(body);
    for (const QString& line : titleLines(c)) {
        p.drawText(QRectF(0, y, l.area.width(), l.area.height()), Qt::TextWordWrap, line, &used);
        y += used.height();
    }
    y += 2 * CellPadding;

    // The fitted widths, not the page width, so the shading and the rule end where the table does.
    const qreal tableWidth = std::accumulate(l.widths.begin(), l.widths.end(), 0.0);
    p.fillRect(QRectF(0, y, tableWidth, l.headerRowHeight), QColor(0xe4, 0xe4, 0xe4));
    p.setFont(bold);
    drawRow(p, c.table.header, l, c.table.rightAligned, y + CellPadding / 4, l.headerRowHeight, boldMetrics);
    y += l.headerRowHeight;
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(0, y), QPointF(tableWidth, y));
    // Puts back the plain pen after the thicker rule, since text is drawn with the pen too.
    p.setPen(Qt::black);
    p.setFont(body);
    const auto [first, last] = l.pages[page];
    for (size_t r = first; r < last; ++r) {
        // Counted from the page's first row, so each page begins with an unshaded one.
        if ((r - first) % 2 == 1)
            p.fillRect(QRectF(0, y, tableWidth, l.rowHeights[r]), QColor(0xf4, 0xf4, 0xf4));
        drawRow(p, c.table.rows[r], l, c.table.rightAligned, y, l.rowHeights[r], bodyMetrics);
        y += l.rowHeights[r];
    }
    if (c.table.rows.empty()) {
        //: In a printed report whose view holds no row.
        p.drawText(QRectF(CellPadding, y + CellPadding, l.area.width(), l.area.height()), Qt::TextSingleLine,
                   QCoreApplication::translate("PrintedReport", "(nothing to show)"));
    }
    //: At the foot of each page of a printed report.
    const QString foot = QCoreApplication::translate("PrintedReport", "Page %1 of %2")
                             .arg(QString::number(page + 1), QString::number(l.pages.size()));
    // Placed from the bottom of the area, within the footHeight that layOut kept free of rows.
    p.drawText(QRectF(0, l.area.height() - bodyMetrics.height(), l.area.width(), bodyMetrics.height()),
               Qt::AlignHCenter | Qt::TextSingleLine, foot);
}

} // namespace

// Returns an empty array when painting cannot begin, a new page fails or the painter cannot
// finish, so a caller never gets half a report.
QByteArray pdf(const Content& content)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the bytes are returned. The painter is
        // declared after it and so goes first, on the early returns as well.
        QPdfWriter writer(&out);
        // Must come before layOut, whose font metrics depend on the writer's resolution.
        writer.setResolution(Resolution);
        writer.setTitle(content.title);
        writer.setCreator(QStringLiteral("Quorrel"));
        const Layout l = layOut(content, writer);
        // Set before the painter begins, so that the first page already has the chosen
        // orientation.
        writer.setPageLayout(l.page);
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        for (size_t page = 0; page < l.pages.size(); ++page) {
            // Beginning to paint opens the first page, so only the later ones are asked for.
            if (page > 0 && !writer.newPage())
                return {};
            drawPage(painter, content, l, page);
        }
        // Ended by hand because the destructor could not report a failure.
        if (!painter.end())
            return {};
    }
    return bytes;
}

} // namespace PrintedReport
