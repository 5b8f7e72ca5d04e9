#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextMarkup.h"
#include "platform/ui/Widget.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A line or block of text with colour markup (see TextMarkup). The overflow mode says what
// happens when the text does not fit the widget: shrink the font, cut the lines that do not fit,
// resize the widget to the text, or resize only its height. Lines break where the text's script
// allows (LineBreaker); a word wider than the widget is split between characters only where
// shrinking is not the mode. Lines are as tall as the fonts the text uses say.
class Label : public Widget {
public:
    enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
    // A copy of the text in the effect colour behind it, so it reads on any background: offset
    // down and right (a shadow), or at the four diagonals or all eight points around (outlines).
    enum class Effect { None, Shadow, Outline, Outline8 };
    // How far a line reaches above and below its baseline, in units at a font size.
    struct LineMetrics {
        float           ascent = 0.0f;
        float           descent = 0.0f;
    };
    // Width of one line of plain text at a font size; the desktop front end installs the real
    // font's measure, headless runs use a fixed-advance estimate.
    using Measure = std::function<float(std::string_view line, int fontSize)>;
    // The line metrics of a text at a font size: the tallest of the fonts its characters use on
    // the desktop, the font size itself headless.
    using Metrics = std::function<LineMetrics(std::string_view text, int fontSize)>;

    int                 fontSize = 20;
    int                 spacingY = 0;
    int                 maxLineCount = 0;         // 0 = any number of lines
    bool                supportEncoding = true;   // colour markup is read, not printed
    Effect              effectStyle = Effect::None;
    Color               effectColor = Color::Black();
    Vector2             effectDistance = Vector2(1.0f, 1.0f);
    std::shared_ptr<const Font> font;             // none: the UI's own font

    const std::string&  Text() const { return text; }
    void                SetText(std::string value);
    Overflow            OverflowMethod() const { return overflow; }
    void                SetOverflow(Overflow value);
    // The printed text: markup removed, wrapped and clamped to the widget as the overflow mode says.
    const std::string&  ProcessedText() const { return processedText; }
    // The printed lines; a front end colours them with PrintedRuns.
    std::vector<std::string> PrintedLines() const;
    // The printed lines cut into runs of one colour: the widget's colour where the markup says
    // nothing (and everywhere when markup is printed as text).
    std::vector<std::vector<TextMarkup::Run>> PrintedRuns() const;
    int                 FinalFontSize() const { return finalFontSize; }
    Vector2             PrintedSize() const { return printedSize; }
    // From a line's top to its baseline, and from one baseline to the next, at the final size.
    float               LineAscent() const { return printedMetrics.ascent; }
    float               LineStep() const { return LineHeight(printedMetrics); }
    // Where the effect's copies sit, in units from the text; none without an effect.
    std::vector<Vector2> EffectOffsets() const;
    // Lays the text out again after the font size, width or height changed.
    void                ProcessText();

    static void         SetMeasure(Measure measure);
    static float        MeasureLine(std::string_view line, int size);
    static void         SetMetrics(Metrics metrics);
    static LineMetrics  MetricsOf(std::string_view text, int size);

    void                ReadFields(const FieldReader& fields) override;

protected:
    void                Awake() override { ProcessText(); }

private:
    struct Layout {
        std::vector<std::string> lines;
        LineMetrics     metrics;
        int             size = 1;
        bool            splitWord = false;      // a word had to be cut between its characters
    };

    Layout              Wrap(const std::string& plain, int size, float maxWidth) const;
    Layout              Unwrapped(const std::string& plain, int size) const;
    // The largest size up to the font size at which the text fits whole words into the widget.
    Layout              Shrunk(const std::string& plain, float maxWidth) const;
    bool                Fits(const Layout& layout) const;
    float               LineHeight(const LineMetrics& metrics) const { return metrics.ascent + metrics.descent + static_cast<float>(spacingY); }
    Vector2             SizeOf(const Layout& layout) const;

    std::string         text;
    std::string         processedText;
    Overflow            overflow = Overflow::ShrinkContent;
    int                 finalFontSize = 20;
    Vector2             printedSize;
    LineMetrics         printedMetrics;
};

}  // namespace platform
