/*
 * Rewrites text with colour tags as HTML that Qt can draw. One pass over the tags escapes the
 * plain text between them, turns opening tags into font elements whose colours have a least
 * luminance, and closes what is left open at the end.
 */
#include "platform/controls/Markup.h"

#include <QColor>
#include <QRegularExpression>
#include <cmath>

#include "platform/core/Text.h"

namespace skirmish {
namespace {

/// Gives a contrast of 4.5:1 against the lightest panel of the theme.
constexpr double kLeastLuminance = 0.31;

double Luminance(const QColor& colour) {
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

QColor ReadableColour(const QString& rgb, const QString& alpha) {
    // Qt reads eight digits as #AARRGGBB, so the alpha moves to the front: 112233CC becomes
    // #CC112233.
    QColor colour('#' + alpha + rgb);
    const auto lift = [](int channel) { return std::min(255, channel + 3); };
    // Ends because white has a luminance of 1; black stops at 153, 153, 153.
    while (Luminance(colour) < kLeastLuminance) {
        colour.setRgb(lift(colour.red()), lift(colour.green()), lift(colour.blue()), colour.alpha());
    }
    return colour;
}

QString Literal(const QString& text) {
    // Styled text folds white space, at the start of a run too.
    static const QRegularExpression foldedBlank("^ |(?<=[ \n]) ");
    // Escaping comes first, or it would escape the inserted entities too; the line breaks go last
    // because the pattern looks for them.
    return text.toHtmlEscaped().replace(foldedBlank, "&nbsp;").replace('\n', "<br>");
}

}  // namespace

QString MarkupToStyledText(std::string_view markup) {
    static const QRegularExpression tags("<color=#([0-9a-fA-F]{6})([0-9a-fA-F]{2})?>|</color>");
    const QString source = ToQt(markup);
    QString styled;
    qsizetype copied = 0;
    int depth = 0;
    for (const auto& tag : tags.globalMatch(source)) {
        const bool opens = tag.hasCaptured(1);
        // `copied` stays put, so a stray closing tag comes out as plain text with the next piece.
        if (!opens && depth == 0) continue;
        styled += Literal(source.mid(copied, tag.capturedStart() - copied));
        copied = tag.capturedEnd();
        depth += opens ? 1 : -1;
        styled +=
            opens ? "<font color=\"" + ReadableColour(tag.captured(1), tag.captured(2)).name(QColor::HexArgb) + "\">"
                  : QStringLiteral("</font>");
    }
    return styled + Literal(source.mid(copied)) + QStringLiteral("</font>").repeated(depth);
}

}  // namespace skirmish
