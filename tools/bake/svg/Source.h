// Parsed SVG sources, and the ids that they define.
#pragma once

#include "core/Files.h"
#include "svg/Xml.h"

#include <list>
#include <map>

namespace bake {

/// Fails with the file's name and line when it is not well formed.
pugi::xml_document readSvg(const fs::path& file);

/// Elements by their ids.
struct Definitions {
    /// Adds the elements below `root`. Of two with one id, the first stays.
    void addAllBelow(Element root);

    std::map<std::string, Element, std::less<>> byId;
    /// Elements whose ids hold `{{ }}`.
    std::vector<Element> computed;
};

/// The files of content/art, whose definitions every picture may use.
class SharedArt {
public:
    explicit SharedArt(const fs::path& folder);

    const Definitions& definitions() const { return all; }
    /// A line for each unreadable file and each id that is defined twice. Everything else can still be used.
    const std::string& faults() const { return faultLines; }

private:
    std::list<pugi::xml_document> documents;
    Definitions all;
    std::string faultLines;
};

} // namespace bake
