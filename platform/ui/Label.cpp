#include "platform/ui/Label.h"

#include "platform/assets/FieldReader.h"
#include "platform/math/Mathf.h"
#include "platform/ui/EnumField.h"
#include "platform/ui/TextMarkup.h"
#include "platform/ui/Utf8.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

float EstimateLine(std::string_view line, int size) {
    float advance = 0.0f;
    for (std::size_t pos = 0; pos < line.size();) {
        const std::size_t length = Utf8::CharLength(line, pos);
        advance += Utf8::IsWide(line.substr(pos, length)) ? 1.0f : 0.5f;
        pos += length;
    }
    return advance * static_cast<float>(size);
}

Label::Measure& ActiveMeasure() {
    static Label::Measure measure = EstimateLine;
    return measure;
}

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

}  // namespace

void Label::SetMeasure(Measure measure) {
    ActiveMeasure() = measure ? std::move(measure) : Measure(EstimateLine);
}

float Label::MeasureLine(std::string_view line, int size) {
    return ActiveMeasure()(line, size);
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

std::vector<std::string> Label::Wrap(const std::string& plain, int size, float maxWidth) const {
    std::vector<std::string> wrapped;
    for (const std::string& line : SplitLines(plain)) {
        std::string current;
        float currentWidth = 0.0f;
        std::size_t lastSpace = std::string::npos;   // in current
        float widthAfterSpace = 0.0f;
        for (std::size_t pos = 0; pos < line.size();) {
            const std::size_t length = Utf8::CharLength(line, pos);
            const std::string_view character = std::string_view(line).substr(pos, length);
            const float advance = MeasureLine(character, size);
            if (!current.empty() && currentWidth + advance > maxWidth + 0.01f) {
                // Break at the space that does not fit, else at the last space when the line
                // has one, else before this character.
                if (character == " ") {
                    wrapped.push_back(std::move(current));
                    current.clear();
                    currentWidth = 0.0f;
                    pos += length;
                } else if (lastSpace != std::string::npos && lastSpace > 0) {
                    wrapped.push_back(current.substr(0, lastSpace));
                    current.erase(0, lastSpace + 1);
                    currentWidth = widthAfterSpace;
                } else {
                    wrapped.push_back(std::move(current));
                    current.clear();
                    currentWidth = 0.0f;
                }
                lastSpace = std::string::npos;
                continue;
            }
            if (character == " ") {
                lastSpace = current.size();
                widthAfterSpace = 0.0f;
            } else if (lastSpace != std::string::npos) {
                widthAfterSpace += advance;
            }
            current += character;
            currentWidth += advance;
            pos += length;
        }
        wrapped.push_back(std::move(current));
    }
    return wrapped;
}

Vector2 Label::SizeOf(const std::vector<std::string>& lines, int size) const {
    float widest = 0.0f;
    for (const std::string& line : lines) {
        widest = std::max(widest, MeasureLine(line, size));
    }
    const float lineCount = static_cast<float>(lines.size());
    return Vector2(widest, lineCount * static_cast<float>(size) + std::max(lineCount - 1.0f, 0.0f) * static_cast<float>(spacingY));
}

bool Label::Fits(const std::vector<std::string>& lines, int size) const {
    if (maxLineCount > 0 && static_cast<int>(lines.size()) > maxLineCount) {
        return false;
    }
    const Vector2 needed = SizeOf(lines, size);
    return needed.y <= static_cast<float>(height) + 0.01f && needed.x <= static_cast<float>(width) + 0.01f;
}

void Label::ProcessText() {
    const std::string plain = supportEncoding ? TextMarkup::Strip(text) : text;
    const float maxWidth = static_cast<float>(width);
    finalFontSize = std::max(fontSize, 1);
    std::vector<std::string> lines;
    switch (overflow) {
    case Overflow::ResizeFreely:
        lines = SplitLines(plain);
        break;
    case Overflow::ResizeHeight:
        lines = Wrap(plain, finalFontSize, maxWidth);
        break;
    case Overflow::ShrinkContent:
        lines = Wrap(plain, finalFontSize, maxWidth);
        while (finalFontSize > 1 && !Fits(lines, finalFontSize)) {
            --finalFontSize;
            lines = Wrap(plain, finalFontSize, maxWidth);
        }
        break;
    case Overflow::ClampContent: {
        lines = Wrap(plain, finalFontSize, maxWidth);
        const int byHeight = static_cast<int>(std::floor((static_cast<float>(height) + spacingY + 0.01f) / LineHeight(finalFontSize)));
        int keep = std::max(byHeight, 0);
        if (maxLineCount > 0) {
            keep = std::min(keep, maxLineCount);
        }
        if (static_cast<int>(lines.size()) > keep) {
            lines.resize(static_cast<std::size_t>(keep));
        }
        break;
    }
    }
    printedSize = SizeOf(lines, finalFontSize);
    if (overflow == Overflow::ResizeFreely) {
        width = Mathf::CeilToInt(printedSize.x);
        height = Mathf::CeilToInt(printedSize.y);
    } else if (overflow == Overflow::ResizeHeight) {
        height = Mathf::CeilToInt(printedSize.y);
    }
    processedText = JoinLines(lines);
}

std::vector<std::string> Label::PrintedLines() const {
    return SplitLines(processedText);
}

std::vector<std::vector<TextMarkup::Run>> Label::PrintedRuns() const {
    if (supportEncoding) {
        return TextMarkup::ColorLines(text, processedText, color);
    }
    std::vector<std::vector<TextMarkup::Run>> lines;
    for (std::string& line : PrintedLines()) {
        lines.emplace_back();
        if (!line.empty()) {
            lines.back().push_back(TextMarkup::Run{std::move(line), color});
        }
    }
    return lines;
}

void Label::ReadFields(const FieldReader& fields) {
    Widget::ReadFields(fields);
    fields.Read("text", text);
    fields.Read("fontSize", fontSize);
    fields.Read("spacingY", spacingY);
    fields.Read("maxLineCount", maxLineCount);
    fields.Read("supportEncoding", supportEncoding);
    ReadEnumField(fields, "overflow", overflow, {"ShrinkContent", "ClampContent", "ResizeFreely", "ResizeHeight"});
}

}  // namespace platform
