#pragma once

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
// resize the widget to the text, or resize only its height.
class Label : public Widget {
public:
    enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
    // Width of one line of plain text at a font size; the desktop front end installs the real
    // font's measure, headless runs use a fixed-advance estimate.
    using Measure = std::function<float(std::string_view line, int fontSize)>;

    int                 fontSize = 20;
    int                 spacingY = 0;
    int                 maxLineCount = 0;         // 0 = any number of lines
    bool                supportEncoding = true;   // colour markup is read, not printed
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
    // Lays the text out again after the font size, width or height changed.
    void                ProcessText();

    static void         SetMeasure(Measure measure);
    static float        MeasureLine(std::string_view line, int size);

    void                ReadFields(const FieldReader& fields) override;

protected:
    void                Awake() override { ProcessText(); }

private:
    std::vector<std::string> Wrap(const std::string& plain, int size, float maxWidth) const;
    bool                Fits(const std::vector<std::string>& lines, int size) const;
    float               LineHeight(int size) const { return static_cast<float>(size + spacingY); }
    Vector2             SizeOf(const std::vector<std::string>& lines, int size) const;

    std::string         text;
    std::string         processedText;
    Overflow            overflow = Overflow::ShrinkContent;
    int                 finalFontSize = 20;
    Vector2             printedSize;
};

}  // namespace platform
