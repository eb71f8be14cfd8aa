// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Moodle XML of any content round the reader and writer (fuzzround.h); and a document that
// declares an entity as another file's content is refused whole, with an error, never read
// with the entity left out. The seeds hold the refusals (an external entity, nesting past the
// limit, entities that expand), fuzz/dict/moodlexml.dict the words of the format.
#include "fuzzround.h"
#include "moodlexml.h"

#include <QXmlStreamReader>

namespace {

// Up to the document's first element, as the reader looks.
bool declaresExternalEntity(const QString& text)
{
    QXmlStreamReader xml(text);
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        if (xml.isStartElement())
            return false;
        if (xml.isDTD()) {
            for (const QXmlStreamEntityDeclaration& e : xml.entityDeclarations())
                if (!e.systemId().isEmpty() || !e.publicId().isEmpty())
                    return true;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (declaresExternalEntity(text)) {
        Notes notes;
        const std::vector<Question> read = MoodleXml::read(text, notes);
        require(read.empty() &&
                    std::any_of(notes.cbegin(), notes.cend(), [](const Note& n) { return n.kind == Note::Error; }),
                "a document with an external entity is refused, with an error");
    }
    return fuzzRoundTrip(data, size, Convert::Format::MoodleXml);
}
