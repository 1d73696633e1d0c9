// Reads back the drawing elements of an SVG document that the SVG canvas
// wrote, so that tests can compare them with drawing calls.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "recording_canvas.h"
#include "core/scene/svg_canvas.h"

namespace molvana::test {

// Turns SVG source back into short strings and writes recorded canvas calls in the same form.
// SvgElements scans the document from one '<' to the next and keeps name, attributes and text of
// the drawing elements; the two ToString functions then put elements and calls into one notation,
// so that a test can compare them as plain strings. UnescapeXml must replace the ampersand entity
// last: done earlier, it could form a new entity out of escaped text, which a later pass would
// then unescape a second time.
inline std::string UnescapeXml(std::string s) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities)
        for (size_t at = s.find(entity); at != std::string::npos; at = s.find(entity, at + 1))
            s.replace(at, std::char_traits<char>::length(entity), plain);
    return s;
}

struct SvgElement {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;  // UTF-8, unescaped

    // "text x=1 y=2 C", "line x1=1 y1=2 x2=3 y2=4", "circle cx=1 cy=2 r=3"
    std::string ToString() const {
        // A missing attribute shows as "?", so it stands out in a comparison instead of passing
        // for a number.
        auto get = [&](const char* key) {
            auto it = attributes.find(key);
            return it == attributes.end() ? std::string("?") : it->second;
        };
        if (name == "text") return "text x=" + get("x") + " y=" + get("y") + " " + text;
        if (name == "line")
            return "line x1=" + get("x1") + " y1=" + get("y1") + " x2=" + get("x2") + " y2=" + get("y2");
        if (name == "circle") return "circle cx=" + get("cx") + " cy=" + get("cy") + " r=" + get("r");
        // An ellipse element ends here as its bare name, which equals no call's string, because
        // ellipse calls are written as circles.
        return name;
    }
};

inline std::string ToString(const Call& call) {
    const auto n = [](int64_t v) { return std::to_string(v); };
    switch (call.kind) {
        case Call::Kind::Text:
            // Escaping with the canvas's own XmlText and undoing it gives the text the form that
            // SvgElements reads back.
            return "text x=" + n(call.a) + " y=" + n(call.b) + " " + UnescapeXml(XmlText(call.text));
        case Call::Kind::Line:
            return "line x1=" + n(call.a) + " y1=" + n(call.b) + " x2=" + n(call.c) + " y2=" + n(call.d);
        case Call::Kind::Ellipse:
            // Centre and radius come from the bounds: a=10 and c=16 give cx=13 and r=3. Widening
            // to 64 bits comes before the sum, which could overflow in a narrower type.
            return "circle cx=" + n((int64_t{call.a} + call.c) / 2) + " cy=" + n((int64_t{call.b} + call.d) / 2) +
                   " r=" + n((int64_t{call.c} - call.a) / 2);
    }
    return {};
}

// The text, line, circle and ellipse elements, in document order.
inline std::vector<SvgElement> SvgElements(const std::string& svg) {
    std::vector<SvgElement> out;
    for (size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
        const size_t nameEnd = svg.find_first_of(" />", at + 1);
        if (nameEnd == std::string::npos) break;
        SvgElement e;
        e.name = svg.substr(at + 1, nameEnd - at - 1);
        // A closing tag has an empty name here, since the search stops at its slash, and is
        // skipped.
        if (e.name != "text" && e.name != "line" && e.name != "circle" && e.name != "ellipse") continue;
        const size_t tagEnd = svg.find('>', nameEnd);
        // Attributes: name="value" pairs; values hold no '"' (it is escaped).
        for (size_t eq = svg.find("=\"", nameEnd); eq < tagEnd; eq = svg.find("=\"", eq + 1)) {
            const size_t keyStart = svg.rfind(' ', eq) + 1;
            const size_t valueEnd = svg.find('"', eq + 2);
            e.attributes[svg.substr(keyStart, eq - keyStart)] = UnescapeXml(svg.substr(eq + 2, valueEnd - eq - 2));
            // The search goes on behind the closing quote, so a value is not searched for further
            // pairs.
            eq = valueEnd;
        }
        if (e.name == "text") {
            const size_t close = svg.find("</text>", tagEnd);
            e.text = UnescapeXml(svg.substr(tagEnd + 1, close - tagEnd - 1));
        }
        out.push_back(std::move(e));
        at = tagEnd;
    }
    return out;
}

}  // namespace molvana::test
