/*
 * Reads a story sentence's text and picture names from its row in the sentence table, for which
 * `CsvManager` supplies the English one.
 */
#pragma once

#include "Classes/Data/Record.h"

/// One stretch of story text, with the names of its pictures.
class Sentence : public Record {
public:
    Sentence() : Record(CsvConstants::FileName::SENTENCE) {}
    static Sentence* createWithSentenceId(const std::string& id) {
        return makeWith<Sentence>([&](Sentence& sentence) { return sentence.initWithSentenceId(id); });
    }
    // False when the table can't be found; a missing row doesn't show here.
    bool initWithSentenceId(const std::string& id) { return initWithId(id); }

    std::string getText() const { return getValue(CsvConstants::Keys::Sentence::TEXT); }
    std::string getFileName() const { return getValue(CsvConstants::Keys::Sentence::FILENAME); }
};
