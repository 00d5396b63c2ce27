/*
 * Stores vectors, colours, rectangles and insets as arrays of numbers. Reading is more lenient
 * than writing: ReadNumbers also takes a single number or a string of them, and returns how many
 * it found. Each codec then decides by that count whether to fill up, repeat or refuse a short
 * list.
 */
#include "platform/math/MathCodecs.h"

#include "core/Format.h"
#include "core/serial/Codecs.h"

namespace Velmor {
namespace {

void WriteNumbers(Writer& writer, std::span<const float> numbers) {
    writer.BeginArray();
    for (const float number : numbers) {
        writer.Float(number);
    }
    writer.End();
}

} // namespace

// Fills `numbers` from the front and leaves the rest as it was, so a caller puts its defaults
// there first. No numbers at all, or more than fit, make the node fail.
size_t ReadNumbers(Reader& reader, Node node, std::span<float> numbers) {
    size_t count = 0;
    const auto add = [&](float number) {
        if (count == numbers.size()) {
            node.Fail(Format("Expected at most {0} numbers", numbers.size()));
        }
        numbers[count++] = number;
    };
    if (node.IsArray()) {
        for (const Node element : node) {
            add(reader.Read<float>(element));
        }
    } else if (node.IsString()) {
        const std::string_view text = node.AsString();
        // Any run of commas and spaces separates. In "1, 2" the first number spans 0 to 1, and the
        // second starts at 3 with no separator after it: `end` is then npos, substr cuts at the
        // end of the text, and the next search finds nothing.
        for (size_t start = 0, end = 0; (start = text.find_first_not_of(", ", end)) != text.npos;) {
            end = text.find_first_of(", ", start);
            add(Parse<float>(text.substr(start, end - start)));
        }
    } else {
        add(reader.Read<float>(node));
    }
    if (count == 0) {
        node.Fail("Expected a number");
    }
    return count;
}

template <int Size>
void Codec<glm::vec<Size, float>>::Write(Writer& writer, const glm::vec<Size, float>& value) {
    WriteNumbers(writer, {&value.x, Size});
}

template <int Size>
void Codec<glm::vec<Size, float>>::Read(Reader& reader, Node node, glm::vec<Size, float>& value) {
    // Components that are not given stay 0, but a lone number goes to all of them: as a Vector3,
    // [1, 2] becomes (1, 2, 0) and 5 becomes (5, 5, 5).
    value = {};
    if (ReadNumbers(reader, node, {&value.x, Size}) == 1) {
        value = glm::vec<Size, float>(value.x);
    }
}

// The template's bodies are in this source file, so every size that other files use has to be
// instantiated here.
template struct Codec<Vector2>;
template struct Codec<Vector3>;
template struct Codec<Vector4>;

void Codec<Color>::Write(Writer& writer, const Color& value) {
    WriteNumbers(writer, std::array{value.r, value.g, value.b, value.a});
}

void Codec<Color>::Read(Reader& reader, Node node, Color& value) {
    if (node.IsString()) {
        if (const std::optional<Color> color = Color::Parse(node.AsString())) {
            value = *color;
            return;
        }
        // A string with a comma goes on to be read as numbers, such as "1, 0.5, 0". One with
        // spaces alone is refused, although ReadNumbers could split it.
        if (!HasSubstring(node.AsString(), ",")) {
            throw FormatException(Format("\"{0}\" is no colour", node.AsString()));
        }
    }
    // With three numbers, alpha stays 1.
    std::array<float, 4> channels{1, 1, 1, 1};
    if (ReadNumbers(reader, node, channels) < 3) {
        node.Fail("A colour has three or four numbers");
    }
    value = {channels[0], channels[1], channels[2], channels[3]};
}

void Codec<Rect>::Write(Writer& writer, const Rect& value) {
    WriteNumbers(writer, std::array{value.x, value.y, value.width, value.height});
}

void Codec<Rect>::Read(Reader& reader, Node node, Rect& value) {
    std::array<float, 4> numbers{};
    if (ReadNumbers(reader, node, numbers) != 4) {
        node.Fail("A rectangle has four numbers");
    }
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void Codec<Insets>::Write(Writer& writer, const Insets& value) {
    WriteNumbers(writer, std::array{value.left, value.top, value.right, value.bottom});
}

void Codec<Insets>::Read(Reader& reader, Node node, Insets& value) {
    std::array<float, 4> sides{};
    const size_t count = ReadNumbers(reader, node, sides);
    if (count == 3) {
        node.Fail("Expected one, two or four numbers");
    }
    // The remainder repeats a short list over left, top, right and bottom: 8 goes to all four
    // sides, while 10 and 20 give 10 left and right, 20 top and bottom. With three numbers the
    // bottom would repeat the left, hence the check above.
    value = {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
}

} // namespace Velmor
