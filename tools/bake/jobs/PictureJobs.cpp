/*
 * Turns vector sources into PNG or JPEG textures and the text files that tell where each picture
 * lies in them. Each source becomes a job that, when it runs, reads its pictures, builds a cache
 * key from path, revision and recipe, and hands the cache a callback that renders them and calls
 * one of the format functions. Within a format function everything goes by index: a picture, its
 * image, the rectangle kept of it and its place in the texture share one position, so no step may
 * reorder only one of these lists.
 */
#include "core/Error.h"
#include "image/Encoding.h"
#include "image/Packing.h"
#include "jobs/Plan.h"
#include "jobs/PropertyList.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace bake {
namespace {

/// Raise this when the same pictures are to give other files.
constexpr int FormatRevision = 1;

using Images = std::vector<Image>;
using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

/// Makes the files of the asset `name`, a path without its ending.
using Format = Outputs (*)(const fs::path& name, const Pictures&, Images);

// "hero" becomes "hero.png" and "sky.jpg" stays as it is. Case counts: "sky.JPG" becomes
// "sky.JPG.png".
std::string withEnding(const std::string& name) {
    return name.ends_with(".png") || name.ends_with(".jpg") ? name : name + ".png";
}

// Drops the folders, so "spine/hero" gives "hero.png": a description file names its texture
// relative to itself, and both are written to the same folder.
std::string textureOf(const fs::path& name) {
    return name.filename().string() + ".png";
}

/// Cuts the empty margins off the images, and tells what is left of each.
std::vector<Rect> trim(Images& images) {
    // The rectangles are in the coordinates of the uncut images. Callers need them to put a
    // trimmed picture back where it was.
    std::vector<Rect> kept;
    for (Image& image : images)
        image = image.cropped(kept.emplace_back(image.drawnArea()));
    return kept;
}

// Needs an open JSON object, since it adds a key to it. A place at (2, 4) of 30 by 16 comes out as
// "rect":[2,4,30,16].
void writeRect(JsonWriter& json, const Rect& rect) {
    json.Key("rect");
    json.StartArray();
    for (const int number : {rect.x, rect.y, rect.width, rect.height})
        json.Int(number);
    json.EndArray();
}

// Ignores the asset name: the paths come from the pictures alone. If two pictures lead to one
// path, the later one replaces the earlier.
Outputs separateFiles(const fs::path&, const Pictures& pictures, Images images) {
    Outputs outputs;
    for (size_t index = 0; index < pictures.size(); ++index) {
        const std::string path = withEnding(pictures[index].name);
        outputs[path] = path.ends_with(".jpg") ? encodeJpeg(images[index]) : encodePng(images[index]);
    }
    return outputs;
}

Outputs sheet(const fs::path& name, const Pictures& pictures, Images images) {
    // Trimming comes before packing, so that the texture holds no margins and each place has the
    // size of the cut image.
    const std::vector<Rect> kept = trim(images);
    const Packing packing = pack(images);
    PropertyList::Strings frames;
    for (size_t index = 0; index < pictures.size(); ++index) {
        const Picture& picture = pictures[index];
        const Rect& place = packing.places[index];
        // Place in the texture, then the margins cut at the left and top, then the full size. A
        // picture of 100 by 80, drawn only in the 60 by 40 at (10, 5) and placed at (2, 2), gives
        // "2 2 60 40 10 5 100 80".
        frames[withEnding(picture.name)] =
            fmt::format("{} {} {} {} {} {} {} {}", place.x, place.y, place.width, place.height, kept[index].x,
                        kept[index].y, picture.width, picture.height);
    }
    PropertyList list({{"texture", textureOf(name)}});
    list.addDictionary("frames", frames);
    return {{name.string() + ".plist", list.text()}, {name.string() + ".png", encodePng(packing.texture)}};
}

/// Writes the regions of one page of an atlas, and gives its texture.
Image writeRegions(JsonWriter& json, const std::vector<const Picture*>& pictures, Images images) {
    const std::vector<Rect> kept = trim(images);
    const Packing packing = pack(images);
    json.Key("regions");
    json.StartObject();
    for (size_t index = 0; index < pictures.size(); ++index) {
        json.Key(pictures[index]->name.c_str());
        json.StartObject();
        writeRect(json, packing.places[index]);
        json.Key("origin");
        json.StartArray();
        // The origin was measured on the uncut picture, so the cut margin comes off: 50 with 10
        // cut away gives 40. It is negative when the origin lies within the margin.
        json.Double(pictures[index]->originX - kept[index].x);
        json.Double(pictures[index]->originY - kept[index].y);
        json.EndArray();
        json.EndObject();
    }
    json.EndObject();
    return packing.texture;
}

Outputs atlas(const fs::path& name, const Pictures& pictures, Images images) {
    struct Page {
        std::vector<const Picture*> pictures;
        Images images;
    };
    // The ordered map writes the pages by rising number, while the pictures of a page keep their
    // order from the source. The pointers lead into `pictures`, which outlasts this call.
    std::map<int, Page> pages;
    for (size_t index = 0; index < pictures.size(); ++index) {
        Page& page = pages[pictures[index].page];
        page.pictures.push_back(&pictures[index]);
        page.images.push_back(std::move(images[index]));
    }

    Outputs outputs;
    rapidjson::StringBuffer text;
    JsonWriter json(text);
    json.StartObject();
    json.Key("pages");
    json.StartArray();
    for (auto& [number, page] : pages) {
        // Page 1 has the plain name: "hero.png", then "hero2.png" for page 2.
        const std::string pageName = name.string() + (number == 1 ? "" : std::to_string(number));
        json.StartObject();
        json.Key("file");
        json.String(textureOf(pageName).c_str());
        // Has to run while the page's object is open, because it writes the regions there besides
        // giving back the texture.
        outputs[pageName + ".png"] = encodePng(writeRegions(json, page.pictures, std::move(page.images)));
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    outputs[name.string() + ".atlas"] = text.GetString();
    return outputs;
}

// Glyphs are not trimmed, so each rectangle spans the whole glyph and no margins need recording.
// There must be at least one glyph, since the first one's height stands for the whole font.
Outputs bitmapFont(const fs::path& name, const Pictures& glyphs, Images images) {
    const Packing packing = pack(images);
    rapidjson::StringBuffer text;
    JsonWriter json(text);
    json.StartObject();
    json.Key("texture");
    json.String(textureOf(name).c_str());
    json.Key("height");
    json.Int(glyphs.front().height);
    json.Key("glyphs");
    json.StartObject();
    for (size_t index = 0; index < glyphs.size(); ++index) {
        json.Key(glyphs[index].name.c_str());
        json.StartObject();
        writeRect(json, packing.places[index]);
        json.Key("advance");
        json.Int(glyphs[index].advance);
        json.EndObject();
    }
    json.EndObject();
    json.EndObject();
    return {{name.string() + ".fnt", text.GetString()}, {name.string() + ".png", encodePng(packing.texture)}};
}

/// The pictures of `source`, named from `base`, become the asset `name`.
Job pictureJob(const Workshop& workshop, Format format, const fs::path& source, const fs::path& base,
               const fs::path& name) {
    // Relative to the content folder, so that the cache key stays the same when the whole tree is
    // moved.
    const std::string asset = source.lexically_relative(workshop.content);
    // The job runs after this function has returned, so it keeps copies of the paths and the
    // format, and refers only to the workshop. Reading comes before the cache is asked, because
    // the recipe of the pictures is part of the key.
    return {source, workshop.studio.inputsOf(source), [=, &workshop] {
                const Pictures pictures = workshop.studio.read(source, base);
                return workshop.cache.outputs(fmt::format("{} {} {}", asset, FormatRevision, Studio::recipe(pictures)),
                                              [&] { return format(name, pictures, workshop.studio.render(pictures)); });
            }};
}

/// The folder that the pictures of a source file or folder are named from.
fs::path baseOf(const fs::path& source) {
    // The folder "sheets/icons" is its own base, while the file "sheets/icons.svg" gives "sheets".
    return fs::is_directory(source) ? source : source.parent_path();
}

void addAtlasJobs(const Workshop& workshop, const fs::path& folder, Jobs& jobs) {
    for (const fs::path& entry : entriesOf(folder)) {
        // An atlas is a folder "hero.atlas" or a single file "hero.atlas.svg". Taking off ".svg"
        // lets one test serve both, and both give the asset "spine/hero". Other entries are
        // searched in turn.
        const fs::path asset = entry.extension() == ".svg" ? entry.parent_path() / entry.stem() : entry;
        if (asset.extension() == ".atlas")
            jobs.push_back(pictureJob(workshop, atlas, entry, baseOf(entry),
                                      asset.lexically_relative(workshop.content).replace_extension()));
        else
            addAtlasJobs(workshop, entry, jobs);
    }
}

// A job that makes no files: it fails with the faults of the shared art, so that they are reported
// under their own folder.
Job sharedArtCheck(const Workshop& workshop) {
    const fs::path folder = workshop.content / "art";
    return {folder, filesIn(folder), [&workshop] {
                if (const std::string& faults = workshop.studio.sharedArt().faults(); !faults.empty())
                    throw Error("{}", faults);
                return Outputs{};
            }};
}

} // namespace

void addPictureJobs(const Workshop& workshop, Jobs& jobs) {
    const fs::path& content = workshop.content;
    jobs.push_back(sharedArtCheck(workshop));
    // The asset name is empty because separateFiles does not use it. Names start from "pictures"
    // itself, which keeps subfolders in them.
    for (const fs::path& file : filesIn(content / "pictures", ".svg"))
        jobs.push_back(pictureJob(workshop, separateFiles, file, content / "pictures", ""));
    // An entry may be one drawing or a folder of them; those without an .svg are passed over.
    for (const fs::path& source : entriesOf(content / "sheets"))
        if (!filesIn(source, ".svg").empty())
            jobs.push_back(pictureJob(workshop, sheet, source, baseOf(source), source.stem()));
    addAtlasJobs(workshop, content / "spine", jobs);
    for (const fs::path& file : filesIn(content / "fonts", ".svg"))
        jobs.push_back(pictureJob(workshop, bitmapFont, file, baseOf(file), "bmfont" / file.stem()));
}

} // namespace bake
