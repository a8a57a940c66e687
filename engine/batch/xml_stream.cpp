// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/xml_stream.h"

#include <expat.h>

#include <climits>
#include <cstring>

namespace morvane::batch {

// Names are taken as written, prefix and all, and matched by the part after
// the prefix. Expat's namespace processing would hand over every element's
// name behind its namespace's whole URI, and finding the local name in it
// was a good part of reading a sheet of a million rows; the names matched
// are a workbook's own, whatever namespace they are in either way.
XmlStream::XmlStream() : parser_(XML_ParserCreate(nullptr)) {
    XML_SetUserData(parser_, this);
    XML_SetElementHandler(parser_, &XmlStream::OnStart, &XmlStream::OnEnd);
    XML_SetCharacterDataHandler(parser_, &XmlStream::OnCharacters);
}

XmlStream::~XmlStream() { XML_ParserFree(parser_); }

bool XmlStream::feed(std::string_view bytes, bool last) {
    if (!problem_.empty()) return false;
    while (bytes.size() > INT_MAX / 2) {
        if (!feed(bytes.substr(0, INT_MAX / 2), false)) return false;
        bytes.remove_prefix(INT_MAX / 2);
    }
    if (XML_Parse(parser_, bytes.data(), static_cast<int>(bytes.size()), last ? 1 : 0) == XML_STATUS_OK)
        return true;
    if (problem_.empty()) {
        problem_ = std::string(XML_ErrorString(XML_GetErrorCode(parser_))) + ", line " +
                   std::to_string(XML_GetCurrentLineNumber(parser_));
    }
    return false;
}

const char *XmlStream::Attribute(const char **attributes, std::string_view name) {
    for (; attributes[0] != nullptr; attributes += 2) {
        // A namespace declaration (xmlns:r="...") is no attribute of the content's.
        const std::string_view written(attributes[0]);
        if (written == "xmlns" || written.substr(0, 6) == "xmlns:") continue;
        if (LocalName(attributes[0]) == name) return attributes[1];
    }
    return nullptr;
}

std::string_view XmlStream::LocalName(const char *name) {
    const char *separator = std::strrchr(name, ':');
    return separator != nullptr ? separator + 1 : name;
}

void XmlStream::stop(std::string problem) {
    if (problem_.empty()) problem_ = std::move(problem);
    XML_StopParser(parser_, XML_FALSE);
}

void XmlStream::OnStart(void *self, const char *name, const char **attributes) {
    static_cast<XmlStream *>(self)->start(LocalName(name), attributes);
}

void XmlStream::OnEnd(void *self, const char *name) { static_cast<XmlStream *>(self)->end(LocalName(name)); }

void XmlStream::OnCharacters(void *self, const char *text, int length) {
    static_cast<XmlStream *>(self)->characters(std::string_view(text, static_cast<std::size_t>(length)));
}

}  // namespace morvane::batch
