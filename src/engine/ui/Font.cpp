/*
 * Measures letters and renders them with FreeType on first request, then answers from caches.
 * Advances are kept per character as shares of the font size, while pictures are kept per size,
 * outline and character. A rendered letter is padded, packed into a shared texture page and given
 * a box in units relative to the pen. If the font can't be opened, the same calls still work, with
 * advances of 0 and empty pictures.
 */
#include "engine/ui/Font.h"

#include "engine/files/AssetCache.h"
#include "engine/files/Files.h"
#include "engine/platform/Platform.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <deque>

namespace engine {
namespace {

constexpr int PageSide = 1024;
constexpr float MaxGlyphPixels = 256;
/// FreeType counts in 64ths of a pixel.
constexpr float SubPixels = 64;

/// Textures that are filled with glyphs row by row.
class GlyphPages {
public:
    // Fills a row from left to right and starts the next one below the tallest glyph so far. The
    // glyph must not be larger than a page, which render() checks beforehand.
    SpriteFrame add(const Image& glyph) {
        if (left_ + glyph.width > PageSide) {
            top_ = bottom_;
            left_ = 0;
        }
        if (pages_.empty() || top_ + glyph.height > PageSide)
            addPage();
        platform().graphics->updateTexture(pages_.back().id, left_, top_, glyph);
        const Rect pixels{left_, top_, glyph.width, glyph.height};
        left_ += glyph.width;
        bottom_ = std::max(bottom_, top_ + glyph.height);
        return SpriteFrame::cut(pages_.back(), pixels);
    }

private:
    void addPage() {
        const Image blank{PageSide, PageSide, std::vector<std::uint8_t>(PageSide * PageSide * 4)};
        // A deque leaves its earlier elements in place as it grows, so references to older pages
        // stay valid.
        pages_.push_back({platform().graphics->createTexture(blank), {PageSide, PageSide}});
        left_ = top_ = bottom_ = 0;
    }

    std::deque<Texture> pages_;
    int left_ = 0;
    int top_ = 0;
    int bottom_ = 0;
};

/// White, with a clear border of one pixel against bleeding.
Image paddedImage(const FT_Bitmap& bitmap) {
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    Image image{width + 2, height + 2, std::vector<std::uint8_t>((width + 2) * (height + 2) * 4)};
    // The coverage goes into all four channels, so a half covered pixel is 128, 128, 128, 128:
    // white already multiplied by its alpha. Rows are stepped by pitch, which can differ from the
    // width.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            std::fill_n(&image.pixels[((y + 1) * image.width + x + 1) * 4], 4, bitmap.buffer[y * bitmap.pitch + x]);
    return image;
}

/// Pixels of a glyph for each unit. Glyphs fall between the screen's pixels, so a coarse screen gets finer ones.
float glyphDensity(float size) {
    const float screen = platform().pixelsPerUnit;
    // A screen of 1 pixel per unit gets 1.5, one of 0.5 gets 1, and one of 2 keeps 2. The cap then
    // holds large letters down: a size of 200 gets at most 1.28.
    return std::min(std::clamp(1.5f, screen, 2 * screen), MaxGlyphPixels / size);
}

bool isDigit(char32_t code) {
    return code >= U'0' && code <= U'9';
}

/// FreeType opens a file that is cut short without the tables that it has lost.
bool hasOutlines(FT_Face face) {
    // With no buffer and a length of 0, FreeType only reports the table's size, so nothing is
    // copied. Fonts that keep their outlines in another table than glyf are refused too.
    FT_ULong length = 0;
    return FT_Load_Sfnt_Table(face, TTAG_glyf, 0, nullptr, &length) == 0;
}

} // namespace

Font& Font::named(std::string_view file) {
    return cachedAsset<Font>(file);
}

Font::Font(std::string_view file) : file_(file), bytes_(readAsset(file).value_or("")) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) == 0) {
        // FT_Done_FreeType also destroys the library's faces, so the face has to go first. The
        // members' order sees to that: face_ is declared after library_.
        library_.reset(library, FT_Done_FreeType);
        const auto* bytes = reinterpret_cast<const FT_Byte*>(bytes_.data());
        if (FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(bytes_.size()), 0, &face) == 0)
            face_.reset(face, FT_Done_Face);
    }
    if (!face_ || !hasOutlines(face)) {
        // Without a face the measures keep their default of 1, and getAdvance() and render() take
        // their empty paths.
        face_ = nullptr;
        logMissing("font", file);
        return;
    }
    ascent_ = static_cast<float>(face->ascender) / face->units_per_EM;
    // The descender is negative below the baseline. With 800, -200 and 1000 units to the em, the
    // line height is 1.
    lineHeight_ = static_cast<float>(face->ascender - face->descender) / face->units_per_EM;
}

float Font::getAdvance(char32_t code) {
    if (code == U'\u00a0') // a no-break space, which not every font has
        code = U' ';
    // The entry is made before the lookup, so a letter that fails is remembered as well and is
    // logged only once.
    const auto [entry, isNew] = advances_.try_emplace(code, 0.0f);
    if (isNew && face_) {
        if (FT_Get_Char_Index(face_.get(), code) == 0)
            logMissing("letter", fmt::format("U+{:04X} in {}", static_cast<unsigned>(code), file_));
        if (FT_Load_Char(face_.get(), code, FT_LOAD_NO_SCALE) == 0)
            entry->second = static_cast<float>(face_->glyph->advance.x) / face_->units_per_EM;
    }
    return entry->second;
}

const SpriteFrame& Font::getGlyph(char32_t code, float size, float outline) {
    if (const auto found = glyphs_.find({size, outline, code}); found != glyphs_.end())
        return found->second;
    // The digits come all at once, so that a changing number uploads nothing.
    const std::u32string_view batch = isDigit(code) ? U"0123456789" : std::u32string_view(&code, 1);
    for (const char32_t each : batch)
        glyphs_[{size, outline, each}] = render(each, size, outline);
    // A map's elements stay where they are when others are added, so the returned reference
    // outlasts later calls.
    return glyphs_[{size, outline, code}];
}

SpriteFrame Font::render(char32_t code, float size, float outline) {
    // The outline widens the letter on both sides, so it counts twice towards the pixel limit.
    const float density = glyphDensity(size + 2 * outline);
    FT_Glyph glyph = nullptr;
    // At 72 dots per inch a point is one pixel. A size of 24 at density 2 is therefore passed as
    // 48 * 64 = 3072.
    if (!face_ || FT_Set_Char_Size(face_.get(), 0, std::lround(size * density * SubPixels), 72, 72) != 0 ||
        FT_Load_Char(face_.get(), code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face_->glyph, &glyph) != 0)
        return {};

    if (FT_Stroker stroker = nullptr; outline > 0 && FT_Stroker_New(library_.get(), &stroker) == 0) {
        FT_Stroker_Set(stroker, std::lround(outline * density * SubPixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps the outer border only, which gives a solid, fatter letter to lay beneath the
        // normal one. The call frees the glyph that it replaces.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }

    SpriteFrame picture;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        const Image image = paddedImage(rendered.bitmap);
        // A space has no pixels and leaves the frame without a texture.
        if (rendered.bitmap.width > 0 && std::max(image.width, image.height) <= PageSide) {
            picture = singleton<GlyphPages>().add(image);
            // The box takes in the clear border. A bitmap of 10 by 12 with left 1 and top 12
            // becomes 12 by 14 and starts at 0, -1. Density 2 turns that into 6 by 7 units at 0,
            // -0.5.
            picture.box = {Vec2{rendered.left - 1, rendered.top + 1 - image.height} / density,
                           Size{image.width, image.height} * (1 / density)};
        }
    }
    // A successful conversion has already swapped the glyph for its bitmap, and a failed one
    // leaves it alone, so one release fits both.
    FT_Done_Glyph(glyph);
    return picture;
}

} // namespace engine
