/*
 * Checks how text becomes characters, formats, lines and quads. Most tests set a text, a style and
 * a box on one shared layout and then ask it for sizes, lines, carets or drawn triangles. Expected
 * widths are measured with the same font and not written as numbers, so the tests do not depend on
 * exact glyph sizes. Heights grow upwards, and a line is 1.25 times the font size high.
 */
#include "platform/desktop/Process.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/text/Font.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"
#include "tests/support/measuring/AllocationCounter.h"

namespace Velmor {
namespace {

class TextTest : public testing::Test {
protected:
    TextTest() {
        sprites.Add({.key = "gem"});
        label.SetFont(&font);
        label.SetStyle(style);
    }

    float WidthOf(std::string_view text) const {
        // Measures on a copy, so the text of the shared label stays as the test set it.
        TextLayout copy = label;
        copy.SetText(text);
        return copy.PreferredSize().x;
    }

    /// The text with a bar wherever a new line starts.
    std::string Lines() const {
        std::u32string text = DecodeUtf8(label.PlainText());
        // Goes from the end to the start, so that an inserted bar does not shift the positions
        // still to be compared.
        for (int i = label.CharacterCount(); i > 0; --i) {
            if (label.CaretRect(i).y != label.CaretRect(i - 1).y) {
                text.insert(i, U"|");
            }
        }
        return EncodeUtf8(text);
    }

    size_t QuadsDrawn(const TextPaint& paint = {}) {
        list.Reset({100, 100});
        list.BeginPass({});
        label.Draw(list, Matrix4(), paint);
        // A quad is two triangles.
        return list.TriangleCount() / 2;
    }

    SpriteLibrary sprites;
    // Takes the address of the sprites, and the label points to the font. This order of
    // declaration makes each outlive what refers to it.
    Font font{FindContentFolder(), &sprites};
    TextStyle style{.size = 40, .alignment = TextAlignment::Left, .verticalAlignment = TextVerticalAlignment::Top};
    TextLayout label;
    DrawList list;
};

TEST(Utf8Test, WellFormedTextSurvivesAndEachBadByteIsReplaced) {
    EXPECT_EQ(DecodeUtf8("aé€😀"), U"aé€😀");
    EXPECT_EQ(EncodeUtf8(U"aé€😀"), "aé€😀");
    // A stray continuation byte, an overlong form, a cut-off sequence, a surrogate, a value beyond
    // U+10FFFF and a byte UTF-8 does not use. The "z" shows that decoding picks up again right
    // after them.
    for (const std::string bad : {"\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(DecodeUtf8(bad + "z"), std::u32string(bad.size(), U'\uFFFD') + U"z");
    }
}

TEST_F(TextTest, TagsNestAndBecomeFormats) {
    const RichText text = RichText::Parse(
        R"(<b>a<color=#ff0000>b<#00ff00><size=150%>c</size></color>d</b><size=+4><sprite name="gem" tint=1><br>)",
        &sprites);
    ASSERT_EQ(text.characters, U"abcd\uFFFC\n");
    const Color red{1, 0, 0};
    EXPECT_EQ(text.formats[0], (TextFormat{.bold = true}));
    EXPECT_EQ(text.formats[2], (TextFormat{.color = Color{0, 1, 0}, .sizeFactor = 1.5f, .bold = true}));
    // The closing tag ended just the green of the short form, so the red around it returns. That
    // red is never closed and still tints the sprite.
    EXPECT_EQ(text.formats[3], (TextFormat{.color = red, .bold = true}));
    EXPECT_EQ(text.formats[4],
              (TextFormat{.color = red, .sizeOffset = 4, .sprite = sprites.Find("gem"), .tintSprite = true}));
}

TEST_F(TextTest, MalformedTagsAreShownAsTheyStand) {
    for (const std::string_view markup :
         {"1 < 2 > 0", "<>", "<b", "</b>", "<blink>", "<color=#12>", "<size=big>", "<size=nan>", "<size=>",
          "<sprite name=dodo>", "<sprite name=\"gem>", "<sprite =>"}) {
        label.SetText(markup);
        EXPECT_EQ(label.PlainText(), markup);
    }
    label.SetText("<noparse><b></noparse><i>x");
    EXPECT_EQ(label.PlainText(), "<b>x");
    // The text was set before the style, so changing the style must read the markup anew.
    label.SetStyle({.richText = false});
    EXPECT_EQ(label.PlainText(), label.Text());
}

TEST_F(TextTest, PairsAreKernedEvenAcrossTagsAndMissingCharactersAreQuestionMarks) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);
    EXPECT_EQ(WidthOf("A<color=red>V"), WidthOf("AV"));
    EXPECT_EQ(WidthOf("猫"), WidthOf("?"));
}

TEST_F(TextTest, LinesBreakAtBlanksThenDashesAndOnlyThenInsideWords) {
    // Room for six letters and a blank, with 1 to spare for rounding. A word of eight letters
    // therefore splits after the sixth.
    label.SetBox({0, 0, WidthOf("nnn nnn") + 1, 1000});
    // Blanks at a break stay on the upper line even beyond the box, a dash stays with what
    // precedes it, a final line break opens an empty line, and a no-break space holds its
    // neighbours together.
    const std::pair<std::string, std::string> cases[] = {
        {"nnn nnn nnn", "nnn nnn |nnn"}, {"nnn nnn   n", "nnn nnn   |n"}, {"nnnn-nnnn", "nnnn-|nnnn"},
        {"nnnnnnnn", "nnnnnn|nn"},       {"n\n\nn\n", "n\n|\n|n\n|"},     {"nn nn\u00A0nnn", "nn |nn\u00A0nnn"}};
    for (const auto& [text, expected] : cases) {
        label.SetText(text);
        EXPECT_EQ(Lines(), expected);
    }
    // Even a box without any width takes one character a line.
    label.SetBox({});
    label.SetText("abc");
    EXPECT_EQ(Lines(), "a|b|c");
}

TEST_F(TextTest, ABoxOfThePreferredSizeHoldsTheTextAndAlignmentMovesIt) {
    label.SetText("Grow a potted sage");
    const Vector2 size = label.PreferredSize(260);
    // Two lines at 260 wide, so 2 * 40 * 1.25 = 100.
    EXPECT_FLOAT_EQ(size.y, 2 * 40 * 1.25f);
    label.SetBox({0, 0, size.x, size.y});
    EXPECT_FALSE(label.Overflows());

    label.SetBox({10, 20, 260, 300});
    EXPECT_FLOAT_EQ(label.Bounds().x, 10);
    // At the top means the high end of y, 20 + 300. The other corner is x = 10 + 260 and y = 20.
    EXPECT_FLOAT_EQ(label.Bounds().YMax(), 320);
    label.SetStyle({.size = 40, .alignment = TextAlignment::Right, .verticalAlignment = TextVerticalAlignment::Bottom});
    EXPECT_FLOAT_EQ(label.Bounds().XMax(), 270);
    EXPECT_FLOAT_EQ(label.Bounds().y, 20);
}

TEST_F(TextTest, AutoSizeShrinksAWordRatherThanSplitIt) {
    label.SetText("Kettle");
    // The width is measured at size 40, and the height leaves ample room, so the width of the word
    // alone decides the size.
    label.SetBox({0, 0, WidthOf("Kettle"), 1000});
    label.SetStyle({.autoSize = true, .minSize = 20, .maxSize = 80});
    EXPECT_NEAR(label.FontSize(), 40, 0.5f);
    label.SetStyle({.autoSize = true, .minSize = 20, .maxSize = 30});
    EXPECT_EQ(label.FontSize(), 30);
    label.SetBox({0, 0, 10, 10});
    EXPECT_EQ(label.FontSize(), 20);
    EXPECT_TRUE(label.Overflows());
}

TEST_F(TextTest, AnEllipsisEndsWhatDoesNotFit) {
    label.SetText("nnnn nnnn nnnn");
    // One line needs 50 and two need 100, so a height of 60 holds one. Its five quads are four
    // letters and the ellipsis.
    label.SetBox({0, 0, WidthOf("nnnn\u2026") + 1, 60});
    for (const bool wrap : {true, false}) {
        label.SetStyle({.size = 40, .wrap = wrap, .ellipsis = true});
        EXPECT_EQ(label.LineCount(), 1);
        EXPECT_EQ(QuadsDrawn(), 5U);
        EXPECT_LE(label.Bounds().width, label.Box().width);
    }
}

TEST_F(TextTest, CaretsSelectionsAndLinksAreWhereTheCharactersAre) {
    label.SetText("one <link=\"terms\">two</link>\nsix");
    label.SetBox({0, 0, 1000, 100});
    for (int caret = 0; caret <= label.CharacterCount(); ++caret) {
        EXPECT_EQ(label.CaretAt(label.CaretRect(caret).Center()), caret);
    }
    // The point is far above and right of the text, so the nearest caret is the end of the first
    // line, after "one two".
    EXPECT_EQ(label.CaretAt({900, 900}), 7);
    // Covers "two", the line break and "s", so there is one rectangle for each line, and just the
    // first lies on the link.
    const std::vector<Rect> selection = label.SelectionRects(4, 9);
    ASSERT_EQ(selection.size(), 2U);
    EXPECT_EQ(label.LinkAt(selection[0].Center()), "terms");
    EXPECT_EQ(label.LinkAt(selection[1].Center()), std::nullopt);
}

TEST_F(TextTest, OnlyTheVisibleCharactersAreDrawn) {
    label.SetText("a<sprite name=gem> bc");
    label.SetBox({0, 0, 1000, 100});
    // The blank has no quad, so three letters and the sprite make 4. The first three characters
    // include the blank and give 2, and an outline adds one for each letter but none for the
    // sprite, 4 + 3.
    EXPECT_EQ(QuadsDrawn(), 4U);
    EXPECT_EQ(QuadsDrawn({.visibleCharacters = 3}), 2U);
    EXPECT_EQ(QuadsDrawn({.outlineWidth = 0.1f}), 7U);
    label.SetFont(nullptr);
    EXPECT_EQ(QuadsDrawn(), 0U);
}

TEST_F(TextTest, SettingWhatIsSetAllocatesNothing) {
    const auto frame = [&] {
        label.SetText("A text that is too long to be kept inside a string");
        label.SetStyle(style);
        label.SetBox(Rect::FromCorners({}, label.PreferredSize(300)));
        QuadsDrawn();
    };
    // The first run fills the buffers; the second, with equal values, must reuse them all.
    frame();
    EXPECT_EQ(CountAllocations(std::ref(frame)), 0U);
}

} // namespace
} // namespace Velmor
