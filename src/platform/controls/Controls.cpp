/*
 * Reads and writes the properties of interface items, adapting to whether an item has a markup
 * property.
 */
#include "platform/controls/Controls.h"

#include "platform/controls/Markup.h"
#include "platform/core/Text.h"
#include "platform/scene/PictureProvider.h"

namespace skirmish {

std::string Label::Text() const {
    const QVariant markup = Get("markup");
    return (markup.isValid() ? markup : Get("text")).toString().toStdString();
}

void Label::SetText(std::string_view text) const {
    const bool honoursMarkup = Get("markup").isValid();
    // Keeps the raw text, so Text returns what was set and not the styled form.
    if (honoursMarkup) Set("markup", ToQt(text));
    Set("text", honoursMarkup ? MarkupToStyledText(text) : ToQt(text));
}

// NaN fails the comparison and gives 0, while 1.5 is cut to 1.
void Bar::SetFill(float fill) const { Set("fill", fill > 0 ? std::min(fill, 1.0F) : 0.0F); }

void Picture::SetPath(std::string_view packagePath) const { Set("path", ToQt(packagePath)); }

void Picture::SetImage(const QImage& image) const {
    // A null image clears the path.
    if (*this) Set("path", image.isNull() ? QString() : PictureProvider::Lend(image, Item()));
}

}  // namespace skirmish
