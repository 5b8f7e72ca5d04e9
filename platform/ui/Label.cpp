/*
 * Turns a label's text into printed lines, a font size and a printed size. ProcessText drives it:
 * it strips the markup, lays the plain text out as the overflow mode asks and stores the results
 * that the getters and PrintedRuns read. Wrapping and fitting rest on MeasureLine and MetricsOf,
 * whose functions are shared by all labels and can be replaced by a front end. A change of font
 * size, width, height or another public layout field takes effect only when ProcessText runs
 * again.
 */
#include "platform/ui/Label.h"

#include "platform/assets/FieldReader.h"
#include "platform/math/Mathf.h"
#include "platform/text/LineBreaker.h"
#include "platform/ui/EnumField.h"
#include "platform/ui/TextMarkup.h"
#include "platform/ui/Utf8.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Measured widths are floats compared with whole-number widget sizes; the slack keeps a rounding
// error from breaking a line that fits exactly.
constexpr float kFitSlack = 0.01f;

// Wide characters count a full font size and others half: two narrow and one wide character at
// size 20 give 40.
float EstimateLine(std::string_view line, int size) {
    float advance = 0.0f;
    for (std::size_t pos = 0; pos < line.size();) {
        const std::size_t length = Utf8::CharLength(line, pos);
        advance += Utf8::IsWide(line.substr(pos, length)) ? 1.0f : 0.5f;
        pos += length;
    }
    return advance * static_cast<float>(size);
}

// Headless lines are exactly a font size tall, the baseline at 85% of it.
Label::LineMetrics EstimateMetrics(std::string_view, int size) {
    return Label::LineMetrics{0.85f * static_cast<float>(size), 0.15f * static_cast<float>(size)};
}

Label::Measure& ActiveMeasure() {
    // A static inside the function is built on first use, so the measure can be set or called
    // whatever the order in which static objects start up.
    static Label::Measure measure = EstimateLine;
    return measure;
}

Label::Metrics& ActiveMetrics() {
    static Label::Metrics metrics = EstimateMetrics;
    return metrics;
}

// The result has at least one line: empty text gives one empty line, and a trailing newline adds
// an empty one.
std::vector<std::string> SplitLines(const std::string& plain) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = plain.find('\n', start);
        lines.push_back(plain.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            return lines;
        }
        start = end + 1;
    }
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            joined.push_back('\n');
        }
        joined += lines[i];
    }
    return joined;
}

// Spaces at a break are not printed: a line ends at its last visible character.
std::string_view TrimEnd(std::string_view line) {
    // This space takes several bytes in UTF-8, so it is matched as a suffix rather than through
    // the last character.
    static constexpr std::string_view kIdeographicSpace = "\u3000";
    for (;;) {
        if (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
            line.remove_suffix(1);
        } else if (line.ends_with(kIdeographicSpace)) {
            line.remove_suffix(kIdeographicSpace.size());
        } else {
            return line;
        }
    }
}

// Trailing spaces are left out of the measure because they are not printed; otherwise a word could
// wrap just for the space after it.
bool FitsWidth(std::string_view line, int size, float maxWidth) {
    return Label::MeasureLine(TrimEnd(line), size) <= maxWidth + kFitSlack;
}

// Cuts a word too wide for a line between its characters; the last piece is left in `rest`.
void SplitWord(std::string_view word, int size, float maxWidth, std::vector<std::string>& lines, std::string_view& rest) {
    // Cuts fall only at cluster ends, so characters that belong together stay together. With
    // clusters 10 wide and a limit of 25, "abcde" adds the lines "ab" and "cd" and leaves "e" in
    // rest.
    const std::vector<std::size_t> ends = LineBreaker::ClusterEnds(word);
    std::size_t start = 0;
    std::size_t fitted = 0;
    for (const std::size_t end : ends) {
        if (fitted > start && !FitsWidth(word.substr(start, end - start), size, maxWidth)) {
            lines.emplace_back(TrimEnd(word.substr(start, fitted - start)));
            start = fitted;
        }
        fitted = end;    // a line holds at least one character, so the text always moves on
    }
    rest = word.substr(start);
}

}  // namespace

void Label::SetMeasure(Measure measure) {
    // An empty function brings the estimate back. Labels already laid out keep their old result
    // until they are processed again.
    ActiveMeasure() = measure ? std::move(measure) : Measure(EstimateLine);
}

float Label::MeasureLine(std::string_view line, int size) {
    return ActiveMeasure()(line, size);
}

void Label::SetMetrics(Metrics metrics) {
    ActiveMetrics() = metrics ? std::move(metrics) : Metrics(EstimateMetrics);
}

Label::LineMetrics Label::MetricsOf(std::string_view line, int size) {
    return ActiveMetrics()(line, size);
}

void Label::SetText(std::string value) {
    if (value == text) {
        return;   // counters write the same text every frame
    }
    text = std::move(value);
    ProcessText();
}

void Label::SetOverflow(Overflow value) {
    overflow = value;
    ProcessText();
}

Label::Layout Label::Unwrapped(const std::string& plain, int size) const {
    return Layout{SplitLines(plain), MetricsOf(plain, size), size, false};
}

Label::Layout Label::Wrap(const std::string& plain, int size, float maxWidth) const {
    // The metrics come from the whole text, so every line gets the same height even if only one of
    // them needs a taller font.
    Layout layout{{}, MetricsOf(plain, size), size, false};
    for (const std::string& paragraph : SplitLines(plain)) {
        const std::string_view all(paragraph);
        std::size_t lineStart = 0;
        std::size_t fitEnd = 0;                 // the end of the last piece that fits; 0: none yet
        for (const std::size_t breakAt : LineBreaker::BreakOpportunities(all)) {
            // Pieces are tried from the start of the line up to each break. If "aa bb cc" breaks
            // at 3, 6 and 8 and five characters fit, fitEnd reaches 6, the try at 8 fails, "aa bb"
            // is printed and "cc" starts the next line.
            if (FitsWidth(all.substr(lineStart, breakAt - lineStart), size, maxWidth)) {
                fitEnd = breakAt;
                continue;
            }
            if (fitEnd > lineStart) {
                layout.lines.emplace_back(TrimEnd(all.substr(lineStart, fitEnd - lineStart)));
                lineStart = fitEnd;
                // The piece that did not fit behind the others may fit on a line of its own; only
                // if it does not is it split.
                if (FitsWidth(all.substr(lineStart, breakAt - lineStart), size, maxWidth)) {
                    fitEnd = breakAt;
                    continue;
                }
            }
            // One word wider than the whole line.
            layout.splitWord = true;
            std::string_view rest;
            SplitWord(all.substr(lineStart, breakAt - lineStart), size, maxWidth, layout.lines, rest);
            // The rest is the tail of the word, so its length gives the place where the open line
            // starts, and following words can still join it.
            lineStart = breakAt - rest.size();
            fitEnd = breakAt;
        }
        // Writes the line still open. For an empty paragraph this is its only line, which keeps
        // blank lines in the text.
        layout.lines.emplace_back(TrimEnd(all.substr(lineStart)));
    }
    return layout;
}

Label::Layout Label::Shrunk(const std::string& plain, float maxWidth) const {
    const auto fitsAt = [&](int size, Layout& out) {
        out = Wrap(plain, size, maxWidth);
        // A size that needs a split word is refused even if the result would fit, so the search
        // goes on to smaller text.
        return !out.splitWord && Fits(out);
    };
    Layout best;
    const int largest = std::max(fontSize, 1);
    if (fitsAt(largest, best) || largest == 1) {
        return best;
    }
    // Smaller text never needs more room, so the largest size that fits is searched for.
    int low = 1;
    int high = largest - 1;
    bool found = false;
    // Binary search: from size 20 with 13 the largest that fits, it tries 10, 15, 12, 13 and 14
    // and keeps 13.
    while (low <= high) {
        const int middle = (low + high) / 2;
        Layout tried;
        if (fitsAt(middle, tried)) {
            found = true;
            best = std::move(tried);
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    // Until a smaller size fits, best still holds the failed attempt at full size, so found
    // decides. If nothing fits, the text is laid out at size 1 and may exceed the widget.
    return found ? best : Wrap(plain, 1, maxWidth);
}

Vector2 Label::SizeOf(const Layout& layout) const {
    float widest = 0.0f;
    for (const std::string& line : layout.lines) {
        widest = std::max(widest, MeasureLine(line, layout.size));
    }
    const float lineCount = static_cast<float>(layout.lines.size());
    const float lineHeight = layout.metrics.ascent + layout.metrics.descent;
    // Spacing lies between lines only: three lines of 20 with spacing 4 need 68. The max keeps a
    // layout without lines at height 0.
    return Vector2(widest, lineCount * lineHeight + std::max(lineCount - 1.0f, 0.0f) * static_cast<float>(spacingY));
}

bool Label::Fits(const Layout& layout) const {
    if (maxLineCount > 0 && static_cast<int>(layout.lines.size()) > maxLineCount) {
        return false;
    }
    const Vector2 needed = SizeOf(layout);
    return needed.y <= static_cast<float>(height) + kFitSlack && needed.x <= static_cast<float>(width) + kFitSlack;
}

void Label::ProcessText() {
    // Stripped first, so that markup takes no room when lines are measured.
    const std::string plain = supportEncoding ? TextMarkup::Strip(text) : text;
    const float maxWidth = static_cast<float>(width);
    const int size = std::max(fontSize, 1);
    Layout layout;
    switch (overflow) {
    case Overflow::ResizeFreely:
        layout = Unwrapped(plain, size);
        break;
    case Overflow::ResizeHeight:
        layout = Wrap(plain, size, maxWidth);
        break;
    case Overflow::ShrinkContent:
        layout = Shrunk(plain, maxWidth);
        break;
    case Overflow::ClampContent: {
        layout = Wrap(plain, size, maxWidth);
        const float step = LineHeight(layout.metrics);
        // The last line needs no spacing below it, so one spacing is added to the height: 68 + 4
        // over a step of 24 keeps 3 lines. The slack stops floor from losing a line to rounding,
        // and a step that is not positive keeps none.
        const int byHeight = step > 0.0f ? static_cast<int>(std::floor((static_cast<float>(height + spacingY) + kFitSlack) / step)) : 0;
        int keep = std::max(byHeight, 0);
        if (maxLineCount > 0) {
            keep = std::min(keep, maxLineCount);
        }
        if (static_cast<int>(layout.lines.size()) > keep) {
            layout.lines.resize(static_cast<std::size_t>(keep));
        }
        break;
    }
    }
    finalFontSize = layout.size;
    printedMetrics = layout.metrics;
    // Measured after clamping, so the size covers only the lines that are kept.
    printedSize = SizeOf(layout);
    if (overflow == Overflow::ResizeFreely) {
        // Rounded up, so the widget is not smaller than its text.
        width = Mathf::CeilToInt(printedSize.x);
        height = Mathf::CeilToInt(printedSize.y);
    } else if (overflow == Overflow::ResizeHeight) {
        height = Mathf::CeilToInt(printedSize.y);
    }
    processedText = JoinLines(layout.lines);
}

std::vector<Vector2> Label::EffectOffsets() const {
    const float x = effectDistance.x;
    const float y = effectDistance.y;
    switch (effectStyle) {
    case Effect::None:
        return {};
    case Effect::Shadow:
        // Positive y points up here, so a distance of (1, 1) puts the shadow one unit right and
        // one unit down.
        return {Vector2(x, -y)};
    case Effect::Outline:
        return {Vector2(x, -y), Vector2(-x, y), Vector2(x, y), Vector2(-x, -y)};
    case Effect::Outline8:
        return {Vector2(x, -y), Vector2(-x, y), Vector2(x, y), Vector2(-x, -y),
                Vector2(x, 0), Vector2(-x, 0), Vector2(0, y), Vector2(0, -y)};
    }
    return {};
}

std::vector<std::string> Label::PrintedLines() const {
    // A label clamped to no lines at all still yields one empty line here.
    return SplitLines(processedText);
}

std::vector<std::vector<TextMarkup::Run>> Label::PrintedRuns() const {
    if (supportEncoding) {
        // The processed text has lost its markup, so the source text is passed along to supply the
        // colours.
        return TextMarkup::ColorLines(text, processedText, color);
    }
    std::vector<std::vector<TextMarkup::Run>> lines;
    for (std::string& line : PrintedLines()) {
        // An empty line still gets an entry, just without runs, so indexes here match those of
        // PrintedLines.
        lines.emplace_back();
        if (!line.empty()) {
            lines.back().push_back(TextMarkup::Run{std::move(line), color});
        }
    }
    return lines;
}

void Label::ReadFields(const FieldReader& fields) {
    Widget::ReadFields(fields);
    // Written straight into the member, without a layout as SetText would do; Awake runs
    // ProcessText for a label whose fields were read before.
    fields.Read("text", text);
    fields.Read("fontSize", fontSize);
    fields.Read("spacingY", spacingY);
    fields.Read("maxLineCount", maxLineCount);
    fields.Read("supportEncoding", supportEncoding);
    // The position of a name becomes the enum's value, so this list must keep the order of the
    // declaration: ShrinkContent is 0, ResizeHeight 3.
    ReadEnumField(fields, "overflow", overflow, {"ShrinkContent", "ClampContent", "ResizeFreely", "ResizeHeight"});
    ReadEnumField(fields, "effectStyle", effectStyle, {"None", "Shadow", "Outline", "Outline8"});
    fields.Read("effectColor", effectColor);
    fields.Read("effectDistance", effectDistance);
}

}  // namespace platform
