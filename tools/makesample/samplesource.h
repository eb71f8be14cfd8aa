#pragma once

#include "testrecord.h"

#include <QString>
#include <QStringList>

#include <vector>

// The readable source of a test file: "key: value" lines, a header part, then one block per
// question. Lines that start with a blank continue the value above; "#" starts a comment line.
//
//   title: The Solar System          fontsize: 20
//   intro: ...                       help: ...
//   question: ...                    sound: q01.wav      (optional)
//   correct: ...                     wrong: ... (three times)
namespace SampleSource {

struct Result
{
    std::vector<TestRecord> records; // header first; empty when there are errors
    QStringList errors;              // "name:line: what is wrong"
};

Result parse(const QString& text, const QString& sourceName);

} // namespace SampleSource
