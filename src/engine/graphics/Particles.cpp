/*
 * Reads particle files into cached settings and simulates the particles they describe. The reader
 * checks the values that later code divides by or indexes with, so the simulation can do without
 * such checks. Each update ages and moves the living particles, removes the dead and then emits
 * into the room they left. Drawing only reads that state and works out size and colour from the
 * share of life that has passed.
 */
#include "engine/graphics/Particles.h"

#include "engine/core/World.h"
#include "engine/files/AssetCache.h"
#include "engine/files/Files.h"
#include "engine/files/Json.h"
#include "engine/files/PropertyList.h"
#include "engine/graphics/Canvas.h"

#include <charconv>

namespace engine {

/// A particle file. The default emits nothing.
struct ParticleSettings {
    // A value with a random deviation to either side: value 2 and spread 0.5 draw from 1.5 to 2.5.
    struct Range {
        float value = 0;
        float spread = 0;

        float draw() const { return value + spread * cosmeticRandom(-1, 1); }
    };

    const SpriteFrame* picture = nullptr;
    bool additive = true;
    bool aligned = false;
    std::size_t count = 0;
    float duration = 0;
    float rate = 0;
    float drag = 0;
    Range life, speed, angle, radius, startSize, rotation, spin;
    std::optional<Range> endSize; ///< none: the size stays
    Vec2 area, gravity;
    std::vector<Color> colors;

    Color colorAt(float progress) const {
        // With three colours, progress 0.75 gives place 1.5, which is halfway between the second
        // and the third. The cap on the index lets progress 1 end on the last colour instead of
        // reading past it. There must be at least two colours, which SettingsReader ensures.
        const float place = progress * static_cast<float>(colors.size() - 1);
        const std::size_t index = std::min(static_cast<std::size_t>(place), colors.size() - 2);
        return mix(colors[index], colors[index + 1], place - static_cast<float>(index));
    }
};

namespace {

constexpr float MaxCount = 10000;

/// Takes the entries out of a particle file one by one, so that those left over are the unknown ones.
class SettingsReader {
public:
    explicit SettingsReader(std::string_view file) : file_(file), list_(PropertyList::load(file)) {}

    ParticleSettings read() {
        // These keys are checked before anything is taken, because texture is dereferenced below
        // without a test.
        for (const char* key : {"texture", "count", "life"})
            if (!list_.find(key))
                fail(key, "is missing");
        ParticleSettings settings;
        settings.picture = findPicture(*take("texture"));
        settings.additive = flag("additive", true);
        settings.aligned = flag("aligned", false);
        const float count = number("count", 0);
        if (count < 1 || count > MaxCount)
            fail("count", fmt::format("must be from 1 to {}", MaxCount));
        settings.count = static_cast<std::size_t>(count);
        settings.life = range("life");
        // The default rate divides by this value.
        if (settings.life.value <= 0)
            fail("life", "must be above 0");
        // Without a duration the emission never ends, since no elapsed time reaches infinity.
        settings.duration = number("duration", INFINITY);
        // By default just enough are emitted to keep the full count alive: 100 particles that live
        // 2 seconds need 50 a second.
        settings.rate = number("rate", count / settings.life.value);
        settings.drag = number("drag", 0);
        settings.speed = range("speed");
        settings.angle = range("angle");
        settings.radius = range("radius");
        settings.rotation = range("rotation");
        settings.spin = range("spin");
        // The picture's own width as default means a scale of 1. A picture that was not found
        // leaves 0, and draw then skips the particles.
        settings.startSize = range("startSize", settings.picture ? settings.picture->size.width : 0);
        if (list_.find("endSize"))
            settings.endSize = range("endSize");
        settings.area = pair("area");
        settings.gravity = pair("gravity");
        settings.colors = colors("colors");
        // Has to come after the last take, as any key still in the list is then one that nobody
        // asked for. It also means that a reader can read only once.
        if (!list_.texts.empty())
            fail(list_.texts.begin()->first, "is unknown");
        return settings;
    }

private:
    [[noreturn]] void fail(std::string_view key, std::string_view fault) const {
        throw DataError(file_, fmt::format("\"{}\" {}", key, fault));
    }

    std::optional<std::string> take(const char* key) {
        auto entry = list_.texts.extract(key);
        return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
    }

    std::vector<std::string> words(const char* key) {
        std::vector<std::string> words = split(take(key).value_or(""), ' ');
        // Several spaces in a row leave empty words, which would fail as numbers.
        std::erase(words, "");
        return words;
    }

    /// As many numbers as there are defaults, which stand in for those left out.
    std::vector<float> numbers(const char* key, std::vector<float> values) {
        const std::vector<std::string> given = words(key);
        if (given.size() > values.size())
            fail(key, "has too many numbers");
        for (std::size_t i = 0; i < given.size(); ++i) {
            const char* end = given[i].data() + given[i].size();
            const auto result = std::from_chars(given[i].data(), end, values[i]);
            // The whole word must be used up, so "3px" is refused. from_chars accepts "inf" and
            // "nan", hence the test for finite values; an infinite default is not tested, as only
            // given words come here.
            if (result.ec != std::errc() || result.ptr != end || !std::isfinite(values[i]))
                fail(key, "is not a number");
        }
        return values;
    }

    float number(const char* key, float otherwise) { return numbers(key, {otherwise})[0]; }

    Vec2 pair(const char* key, float first = 0) {
        const std::vector<float> values = numbers(key, {first, 0});
        return {values[0], values[1]};
    }

    ParticleSettings::Range range(const char* key, float otherwise = 0) {
        // The text "2 0.5" gives value 2 and spread 0.5, while "2" alone leaves the spread at 0.
        const auto [value, spread] = pair(key, otherwise);
        return {value, spread};
    }

    bool flag(const char* key, bool otherwise) {
        const auto text = take(key);
        if (text && text != "true" && text != "false")
            fail(key, "must be true or false");
        return text ? text == "true" : otherwise;
    }

    std::vector<Color> colors(const char* key) {
        std::vector<Color> colors;
        for (const std::string& word : words(key)) {
            const auto color = parseColor(word);
            if (!color)
                fail(key, "is not a list of colours");
            colors.push_back(*color);
        }
        // colorAt mixes two neighbours, so one colour is not enough. None at all becomes white
        // throughout.
        if (colors.size() == 1)
            fail(key, "needs two or more colours");
        return colors.empty() ? std::vector{White, White} : colors;
    }

    std::string_view file_;
    PropertyList list_;
};

const ParticleSettings& loadSettings(std::string_view file) {
    return cachedAsset<ParticleSettings>(file, [file] {
        if (assetExists(file))
            return SettingsReader(file).read();
        logMissing("particles", file);
        // The defaults have no picture, a count of 0 and a duration of 0, so the node emits
        // nothing and is finished after its first update.
        return ParticleSettings{};
    });
}

} // namespace

Particles::Particles(std::string_view file, Motion motion) : settings_(loadSettings(file)), motion_(motion) {
    // emit never goes beyond this count, so the vector does not reallocate while the node runs.
    particles_.reserve(settings_.count);
}

void Particles::update(float seconds) {
    // Stops at 0 so that strong drag cannot turn a particle round: drag 20 over 0.1 seconds would
    // give -1.
    const float speedKept = std::max(1 - settings_.drag * seconds, 0.0f);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + settings_.gravity * seconds) * speedKept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Removal comes before emission so that the freed places can be filled in the same update. The
    // order is kept, so older particles are drawn first.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting_)
        emit(seconds);
}

void Particles::emit(float seconds) {
    const auto room = static_cast<float>(settings_.count - particles_.size());
    // The fraction left over is carried on: at 0.8 a tick, the initial 1 grows to 1.8, one
    // particle is emitted and 0.8 remains. The cap keeps a full node from piling up a debt that
    // would burst out later. A duration of 0 or less fills all the room at once.
    owed_ = settings_.duration <= 0 ? room : std::min(owed_ + settings_.rate * seconds, room);
    const Vec2 birthplace = motion_ == Free ? toWorld({}) : Vec2{};
    for (; owed_ >= 1; --owed_)
        particles_.push_back(makeParticle(birthplace));
    // Time is added after emitting, so even the shortest duration gets one round of emission.
    elapsed_ += seconds;
    emitting_ = elapsed_ < settings_.duration;
}

Particles::Particle Particles::makeParticle(Vec2 birthplace) const {
    // Drawn once and used for both offset and velocity, so a particle with positive radius and
    // speed flies straight away from the centre.
    const float angle = settings_.angle.draw();
    const Vec2 direction = Vec2::fromDegrees(angle);
    const Vec2 scatter{settings_.area.x * cosmeticRandom(-1, 1), settings_.area.y * cosmeticRandom(-1, 1)};
    const float startSize = std::max(settings_.startSize.draw(), 0.0f);
    // A life of at least one tick keeps the division by it in draw valid. Sizes stop at 0, since a
    // negative scale would mirror the picture. Without an end size the start size already drawn is
    // used again, not a new random one.
    return {.birthplace = birthplace,
            .position = scatter + direction * settings_.radius.draw(),
            .velocity = direction * settings_.speed.draw(),
            .age = 0,
            .life = std::max(settings_.life.draw(), TickSeconds),
            .startSize = startSize,
            .endSize = settings_.endSize ? std::max(settings_.endSize->draw(), 0.0f) : startSize,
            .rotation = settings_.rotation.draw(),
            .spin = settings_.spin.draw()};
}

void Particles::draw(Canvas& canvas, const Transform& world, float opacity) {
    const SpriteFrame* picture = settings_.picture;
    if (!picture)
        return;
    const Transform centered = Transform::from(-picture->size.center());
    Transform space = world;
    for (const Particle& particle : particles_) {
        // The node's present rotation and scale still apply, but its position is replaced by the
        // one it had at the particle's birth.
        if (motion_ == Free) {
            space.tx = particle.birthplace.x;
            space.ty = particle.birthplace.y;
        }
        const float progress = particle.age / particle.life;
        // Sizes are widths: size 32 for a picture 64 wide gives 0.5, applied to the height as
        // well, so the proportions hold.
        const float scale = mix(particle.startSize, particle.endSize, progress) / picture->size.width;
        // An aligned particle flying at 90 degrees gets no extra turn, one flying at 0 degrees
        // gets 90.
        const float rotation = particle.rotation + (settings_.aligned ? 90 - particle.velocity.degrees() : 0);
        // Read from the right: the picture is centred on the origin first, so that it scales and
        // turns about its middle, and then moved to its place.
        canvas.draw(*picture, space * Transform::from(particle.position, rotation, {scale, scale}) * centered,
                    {.color = settings_.colorAt(progress), .opacity = opacity, .additive = settings_.additive});
    }
}

} // namespace engine
