// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Expat's parser type, without its header in every file that reads XML.
struct XML_ParserStruct;

namespace morvane::batch {

// A streaming XML reader over expat: the parts of a workbook are fed in
// pieces as they come out of the zip, and elements reach the subclass by
// their local names, whatever prefix the writer chose for their namespace.
class XmlStream {
public:
    XmlStream();
    XmlStream(const XmlStream &) = delete;
    XmlStream &operator=(const XmlStream &) = delete;
    virtual ~XmlStream();

    // False when the XML is not well-formed or the subclass stopped;
    // problem() then says why.
    bool feed(std::string_view bytes, bool last);
    const std::string &problem() const { return problem_; }

protected:
    virtual void start(std::string_view name, const char **attributes) = 0;
    virtual void end(std::string_view name) = 0;
    virtual void characters(std::string_view text) = 0;

    // An attribute's value by its local name, or null.
    static const char *Attribute(const char **attributes, std::string_view name);
    static std::string_view LocalName(const char *name);
    // Ends the parse with a problem of the content's own.
    void stop(std::string problem);

private:
    static void OnStart(void *self, const char *name, const char **attributes);
    static void OnEnd(void *self, const char *name);
    static void OnCharacters(void *self, const char *text, int length);

    XML_ParserStruct *parser_;
    std::string problem_;
};

}  // namespace morvane::batch
