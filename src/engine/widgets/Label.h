#pragma once

#include "engine/render/Graphic.h"
#include "engine/text/Parameters.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Translations.h"

namespace Engine {

class Texture;

// Shows a term or a literal text in the node's rectangle, wrapped and shrunk to fit; a width or a height of
// zero sets no bound. The text is set again only when something has changed, so the setters may be called in
// every frame.
class Label : public Graphic {
public:
    using Align = TextAlign;

    void Bind(Binder& bind) override;
    void Paint(Painter& painter) override;

    // Each of these three replaces what was shown. A literal, which may hold <color> and <size> tags.
    void SetText(std::string_view literal);
    // For what a player typed: nothing in it is read as a tag or a parameter.
    void SetPlainText(std::string_view typed);
    // Follows the language.
    void SetTerm(std::string_view name);
    // Fills "{value}" or "{0}", now and in later texts. The value is shown as it stands, tags and all.
    void SetParameter(std::string_view name, std::string_view value);
    void SetParameter(std::string_view name, int value) { SetParameter(name, std::to_string(value)); }

    // As it is read: translated, filled in, and without tags.
    const std::string& Text() const { return Resolved().utf8; }
    size_t Length() const { return Resolved().characters.size(); }
    // The size that it takes without shrinking, when wrapped at `width`; 0 is no bound.
    Vec2 PreferredSize(float width = 0) const;
    // Where a caret stands, in the node's space: after the last character, halfway up the line.
    Vec2 EndOfText() const { return Layout().end; }
    const TextLayout& Layout() const;
    // The box around `Ink`; empty when nothing is drawn.
    Rect InkRect() const;
    // The size of its letters as they come out, in screen points.
    float SeenSize() const;
    // A box for each letter as it is drawn, with its outline, in the node's space; only those revealed.
    std::vector<Rect> Ink() const;
    // What a player would find wrong with it, a phrase each.
    std::vector<std::string> Problems() const;

    float fontSize = 40;
    // At `fontSize` or above, the text never shrinks.
    float minFontSize = 22;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    // A box too low for two lines shrinks its text first.
    bool wrap = true;
    // How far it reaches beyond the letters at `fontSize`; 0 is none.
    float outline = 0;
    Color outlineColor = Color::Hex(0x2B2140);
    // A factor on the usual distance between lines.
    float lineSpacing = 1;
    // The share of the characters that is seen, for typing a text out in its final place.
    float revealed = 1;

private:
    struct Quad {
        Texture* texture;
        Rect area;
        Rect uv;
        std::optional<Color> color;
        bool isOutline;
        size_t character;
    };
    // All that follows from the text, each part worked out when it is first asked for.
    struct Cache {
        const Language* language = nullptr;
        float fontSize = 0;
        RichText text;
        std::optional<TextLayout> layout;
        std::optional<TextLayout> preferred;
        std::vector<Quad> quads;
        float quadsOutline = 0;
    };

    void Show(std::string_view newText, std::string_view newTerm, bool isNewPlain);
    const RichText& Resolved() const;
    TextFormat Format(const Rect& box) const;
    const std::vector<Quad>& Quads() const;
    void AddQuads(const TextLayout& layout, float grownBy) const;
    bool IsRevealed(const Quad& quad) const;

    std::string text;
    Term term;
    bool isPlain = false;
    Parameters parameters;
    mutable Cache cache;
};

}  // namespace Engine
