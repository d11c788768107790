/*
 * Writes the opacity as given, without clamping it.
 */
#include "ui/UIExtentions.h"

#include "platform/ui/Graphic.h"

void UIExtentions::SetAlpha(engine::Graphic* g, float newAlpha) {
    if (g) g->color.a = newAlpha;
}
