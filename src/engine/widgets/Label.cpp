/*
 * Turns a text or a term into coloured quads in stages: Resolved makes the rich text, Layout sets
 * it in the node's rectangle, Quads fetches the glyph pictures and Paint draws them. Each stage
 * first calls the one before it and keeps its result in the mutable cache. The setters drop the
 * cache when the content changes, while public fields such as fontSize, align and outline are
 * compared when a result is next asked for.
 */
#include "engine/widgets/Label.h"

#include "engine/base/Service.h"
#include "engine/render/Painter.h"
#include "engine/render/View.h"
#include "engine/scene/Binder.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {

void Label::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Field("text", text);
    bind.Field("term", term);
    bind.Field("fontSize", fontSize);
    bind.Field("minFontSize", minFontSize);
    bind.Field("align", align);
    bind.Field("verticalAlign", verticalAlign);
    bind.Field("wrap", wrap);
    bind.Field("outline", outline);
    bind.Field("outlineColor", outlineColor);
    bind.Field("lineSpacing", lineSpacing);
}

// Each of these setters empties what the others set, so a text and a term don't stay behind
// together.
void Label::SetText(std::string_view literal) { Show(literal, "", false); }
void Label::SetPlainText(std::string_view typed) { Show(typed, "", true); }
void Label::SetTerm(std::string_view name) { Show("", name, false); }

void Label::Show(std::string_view newText, std::string_view newTerm, bool isNewPlain) {
    // Keeps the cache when a setter repeats the same content in every frame.
    if (text == newText && term.name == newTerm && isPlain == isNewPlain) return;
    text = newText;
    term.name = newTerm;
    isPlain = isNewPlain;
    cache = {};
    // A missing term is reported now, also where nothing is drawn.
    if (!term.name.empty()) Resolved();
}

void Label::SetParameter(std::string_view name, std::string_view value) {
    if (parameters.Set(name, value)) cache = {};
}

const RichText& Label::Resolved() const {
    const Language* language = &Translations::CurrentLanguage();
    // A fresh cache has a null language, which never equals the current one, so clearing the cache
    // is enough to force this work.
    if (cache.language == language && cache.fontSize == fontSize) return cache.text;
    // Replaces the whole cache, because the layouts and quads were made from the old text.
    cache = {language, fontSize};
    if (isPlain) {
        cache.text.Append(text, {});
    } else {
        // If both are bound, the term wins over the text.
        const std::string pattern = term.name.empty() ? text : Translations::Get(term.name);
        cache.text = RichText::FromTagged(pattern, parameters, fontSize, language->isRightToLeft);
    }
    return cache.text;
}

TextFormat Label::Format(const Rect& box) const {
    return {box, fontSize, std::max(minFontSize, 1.0f), align, verticalAlign, wrap, lineSpacing};
}

const TextLayout& Label::Layout() const {
    const RichText& resolved = Resolved();
    const TextFormat format = Format(GetNode().LocalRect());
    // The format holds the box, sizes, alignment, wrapping and spacing, so a change to one of them
    // leads to a new layout. The quads go with the old one, as they hold its positions.
    if (!cache.layout || cache.layout->format != format) {
        cache.layout = TextLayout::Of(resolved, format, *cache.language);
        cache.quads.clear();
    }
    return *cache.layout;
}

Vec2 Label::PreferredSize(float width) const {
    const RichText& resolved = Resolved();
    TextFormat format = Format({{}, {width, 0}});
    // With the minimum at the full size the text cannot shrink. The result has its own slot, so
    // that measuring doesn't push out the layout that is drawn.
    format.minFontSize = fontSize;
    if (!cache.preferred || cache.preferred->format != format)
        cache.preferred = TextLayout::Of(resolved, format, *cache.language);
    return cache.preferred->size;
}

void Label::Paint(Painter& painter) {
    for (const Quad& quad : Quads()) {
        if (!IsRevealed(quad)) continue;
        // A letter without a colour of its own takes the label's. Otherwise only the label's alpha
        // applies, so that fading the label fades outlines and tagged letters too: 0.5 on 0.5
        // gives 0.25.
        const std::optional<Color> own = quad.isOutline ? outlineColor : quad.color;
        painter.Quad(quad.texture, quad.area, quad.uv, own ? own->WithAlpha(own->a * color.a) : color);
    }
}

std::vector<Rect> Label::Ink() const {
    std::vector<Rect> ink;
    for (const Quad& quad : Quads()) {
        // With an outline a letter has two quads, and only the outline's is taken, so that the
        // letter counts once.
        if (quad.isOutline == (outline > 0) && IsRevealed(quad)) ink.push_back(quad.area);
    }
    return ink;
}

const std::vector<Label::Quad>& Label::Quads() const {
    // Must come before the quads are looked at, since it clears them when the format has changed.
    const TextLayout& layout = Layout();
    if (cache.quads.empty() || cache.quadsOutline != outline) {
        cache.quads.clear();
        // The outline shrinks with the text: 4 at a fontSize of 40 becomes 2 when the layout
        // settles on 20.
        cache.quadsOutline = outline;
        // All outlines lie under all letters, or they would cut into their neighbours.
        if (outline > 0) AddQuads(layout, outline * layout.fontSize / fontSize);
        AddQuads(layout, 0);
    }
    return cache.quads;
}

Rect Label::InkRect() const {
    const std::vector<Rect> ink = Ink();
    // An empty list has no front to start the bounds from.
    if (ink.empty()) return {};
    Rect bounds = ink.front();
    for (const Rect& letter : ink) {
        bounds.min = {std::min(bounds.min.x, letter.min.x), std::min(bounds.min.y, letter.min.y)};
        bounds.max = {std::max(bounds.max.x, letter.max.x), std::max(bounds.max.y, letter.max.y)};
    }
    return bounds;
}

bool Label::IsRevealed(const Quad& quad) const {
    // Of 10 characters, a share of 0.25 shows those numbered 0 to 2, as they lie below 2.5. It
    // reads the cached text directly, so Quads has to run first, as it does in Paint and Ink.
    return static_cast<float>(quad.character) < revealed * static_cast<float>(cache.text.characters.size());
}

void Label::AddQuads(const TextLayout& layout, float grownBy) const {
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        const auto& picture = Service<GlyphAtlas>().Get(*glyph.font, glyph.index, glyph.fontSize, grownBy);
        if (!picture.texture) continue;
        // The picture's area is in units of the font size, so it is scaled by the glyph's own size
        // before it is moved to the glyph's origin.
        const Rect area{glyph.origin + picture.area.min * glyph.fontSize,
                        glyph.origin + picture.area.max * glyph.fontSize};
        cache.quads.push_back({picture.texture, area, picture.uv, glyph.color, grownBy > 0, glyph.character});
    }
}

float Label::SeenSize() const {
    const Affine toScreen = View::StateOf(GetNode()).toScreen * GetNode().Transform();
    // Starts from the size after shrinking: 20 under a vertical scale of 1.5 comes out as 30.
    return Layout().fontSize * toScreen.yAxis.Length();
}

std::vector<std::string> Label::Problems() const {
    const TextLayout& layout = Layout();
    std::vector<std::string> problems;
    if (layout.overflows) {
        const Vec2 box = layout.format.box.Size();
        problems.push_back(fmt::format("overflows: {:.0f}x{:.0f} in a box of {:.0f}x{:.0f}", layout.size.x,
                                       layout.size.y, box.x, box.y));
    }
    const int seenSize = RoundToInt(SeenSize());
    // Small letters count only if the layout shrank them; a small fontSize chosen on purpose isn't
    // reported.
    if (layout.fontSize < fontSize && seenSize < kLegibleFontSize && !layout.glyphs.empty())
        problems.push_back(fmt::format("shrunk below legibility, to {}", seenSize));
    if (!term.name.empty() && !Translations::IsTranslated(term.name))
        problems.push_back(fmt::format("missing term \"{}\"", term.name));
    for (const char32_t character : layout.missingCharacters)
        problems.push_back(fmt::format("missing glyph U+{:04X}", static_cast<unsigned>(character)));
    return problems;
}

}  // namespace Engine
