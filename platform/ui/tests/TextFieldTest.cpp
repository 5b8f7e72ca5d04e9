/*
 * Drives a text field through its editing calls and checks the value, the caret and what the label
 * shows. The fixture builds a touchable frame with a label child and joins the two through
 * UIInput, after which the tests call the input directly or tap the screen to select and deselect
 * it. The input owns the typed value and the caret index, while the label receives the text to
 * show, including a composition that has not been committed. The caret bar is a child object of
 * the label, so the helpers look for it there.
 */
#include "platform/time/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/tests/UiFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::testing {
namespace {

// A field as the coupon popup has one: a touchable frame with its label inside.
struct TextFieldTest : UiFixture {
    void SetUp() override {
        UiFixture::SetUp();
        GameObject& frame = MakeWidget("Field", 0, 0, 460, 70, 2);
        shown = &engine.ActiveScene().CreateObject("Label", &frame.GetTransform()).AddComponent<Label>();
        shown->SetDimensions(440, 56);
        shown->fontSize = 28;
        input = &frame.AddComponent<UIInput>();
        input->label = Ref<Label>(*shown);
        input->defaultText = "CODE";
    }
    // The value with a bar where the caret is.
    std::string WithCaret() const {
        // The caret index is used as a byte offset into the UTF-8 value. After the three-byte 한 it
        // is 3, so a caret inside a character would show up here as broken text.
        return input->Value().substr(0, input->CaretIndex()) + "|" + input->Value().substr(input->CaretIndex());
    }
    // Gives null both when the label has no child yet and when the bar is hidden, so a test can
    // treat either as no caret.
    const Texture* Bar() const {
        const GameObject* bar =
            shown->GetTransform().ChildCount() > 0 ? &shown->GetTransform().GetChild(0)->GetGameObject() : nullptr;
        return bar != nullptr && bar->ActiveInHierarchy() ? bar->GetComponent<Texture>() : nullptr;
    }
    // The far negative number stands for a missing bar and lets a comparison fail instead of
    // dereferencing null.
    float BarX() const { return Bar() != nullptr ? Bar()->GetTransform().LocalPosition().x : -1.0e9f; }

    Label* shown = nullptr;
    UIInput* input = nullptr;
};

TEST_F(TextFieldTest, TypingGoesInAtTheCaretAndTheEditingKeysMoveAndDeleteCharacters) {
    // Eight characters: "abcdf" holds five, so of "1234" the first three go in and the 4 is
    // refused.
    input->characterLimit = 8;
    input->SetSelected(true);
    struct Step {
        std::function<void(UIInput&)> act;
        const char*     expected;
        const char*     why;
    };
    // The steps share one field and each starts from the state the previous one left, so
    // inserting, removing or reordering a step changes what the later ones expect.
    const Step steps[] = {
        {[](UIInput& f) { f.Insert("abcdef"); }, "abcdef|", "typing goes at the end"},
        {[](UIInput& f) { f.MoveCaret(-2); }, "abcd|ef", "left twice"},
        {[](UIInput& f) { f.Insert("X"); }, "abcdX|ef", "typing in the middle"},
        {[](UIInput& f) { f.Backspace(); }, "abcd|ef", "backspace takes the one before"},
        {[](UIInput& f) { f.Delete(); }, "abcd|f", "delete takes the one after"},
        {[](UIInput& f) { f.MoveCaretToStart(); }, "|abcdf", "home"},
        {[](UIInput& f) { f.Insert("한"); }, "한|abcdf", "a character of three bytes"},
        {[](UIInput& f) { f.MoveCaret(1); }, "한a|bcdf", "right steps over a whole character"},
        {[](UIInput& f) { f.MoveCaret(-1); f.Backspace(); }, "|abcdf", "backspace takes all of it"},
        {[](UIInput& f) { f.MoveCaret(-5); f.Backspace(); }, "|abcdf", "nothing before the start"},
        {[](UIInput& f) { f.MoveCaretToEnd(); f.Delete(); }, "abcdf|", "nothing after the end"},
        {[](UIInput& f) { f.Insert("1234"); }, "abcdf123|", "the limit stops typing"},
        {[](UIInput& f) { f.MoveCaretToStart(); f.Insert("Z"); }, "|abcdf123", "a full field takes nothing in the middle"},
    };
    for (const Step& step : steps) {
        step.act(*input);
        EXPECT_EQ(WithCaret(), step.expected) << step.why;
        // The label has to follow each edit at once, without a frame being run.
        EXPECT_EQ(shown->Text(), input->Value()) << step.why;
    }
}

TEST_F(TextFieldTest, TheCaretBarStandsAtTheCaretBlinksAndGoesWithTheSelection) {
    // Insert works on a field that is not selected; selection decides whether the caret is shown.
    input->Insert("abc");
    EXPECT_EQ(Bar(), nullptr) << "no caret before the field is selected";
    input->SetSelected(true);
    ASSERT_NE(Bar(), nullptr);
    EXPECT_EQ(Bar()->height, shown->FinalFontSize());
    const float atEnd = BarX();
    input->MoveCaret(-1);
    const float inside = BarX();
    input->MoveCaretToStart();
    const float atStart = BarX();
    EXPECT_LT(atStart, inside);
    EXPECT_LT(inside, atEnd);
    EXPECT_GT(atEnd, shown->LocalRect().Center().x) << "right of the middle of a centred line";

    // One and a half intervals end in the middle of the second, dark one, well away from the
    // moment of switching.
    engine.RunFor(TextCaret::kBlinkSeconds * 1.5);
    EXPECT_FLOAT_EQ(Bar()->Alpha(), 0.0f) << "blinks off";
    input->MoveCaret(1);
    // The bar takes its new alpha when a frame runs, not inside MoveCaret.
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(Bar()->Alpha(), 1.0f) << "shows again as soon as the caret moves";

    // The field is 70 units high around the centre, so y = 250 is far above it.
    Tap(At(0, 250));
    EXPECT_FALSE(input->IsSelected()) << "a press elsewhere ends the typing";
    EXPECT_EQ(Bar(), nullptr);
    // The caret was left after the first character. Selecting the field anew moves it behind the
    // last one.
    Tap(At(0, 0));
    EXPECT_TRUE(input->IsSelected()) << "a press on the field starts it again";
    EXPECT_EQ(WithCaret(), "abc|") << "at the end";
}

TEST_F(TextFieldTest, TheInputMethodsCompositionShowsAtTheCaretUntilItIsCommitted) {
    input->SetSelected(true);
    input->Insert("ab");
    input->MoveCaret(-1);
    const float before = BarX();
    input->SetComposition("にほ", 2);
    EXPECT_EQ(shown->Text(), "aにほb");
    EXPECT_EQ(input->Value(), "ab") << "nothing is typed until it commits";
    EXPECT_GT(BarX(), before) << "the caret follows the composition's cursor";
    // The composition is cleared before its result is inserted. Otherwise the uncommitted
    // characters would still be part of the shown text.
    input->SetComposition("", 0);
    input->Insert("日本");
    EXPECT_EQ(WithCaret(), "a日本|b");
    EXPECT_EQ(shown->Text(), "a日本b");
    input->SetComposition("ご", 1);
    // Leaving the field drops the uncommitted ご, while the committed characters stay.
    input->SetSelected(false);
    EXPECT_EQ(shown->Text(), "a日本b") << "a composition ends with the typing";
}

TEST_F(TextFieldTest, TypedBracketsArePrintedAsTypedNotReadAsColours) {
    input->SetSelected(true);
    // A label that read its markup would print just "x" here.
    input->Insert("[ff0000]x[-]");
    EXPECT_EQ(shown->ProcessedText(), "[ff0000]x[-]");
}

}  // namespace
}  // namespace platform::testing
