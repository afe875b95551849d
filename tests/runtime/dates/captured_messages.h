// Collects the messages that date conversions show while a test runs.
#pragma once
#include "runtime/dates/date_messages.h"

#include <string>
#include <vector>

// Swaps the dates message sink for its own on construction and puts the previous one back on
// destruction, so nested captures must end in reverse order. The texts sit in one static vector
// that all instances share, and each construction empties it.
class captured_messages {
public:
    captured_messages() : old_(dates::set_message_sink(&collect)) { store().clear(); }
    ~captured_messages() { dates::set_message_sink(old_); }
    captured_messages(const captured_messages &) = delete;
    captured_messages &operator=(const captured_messages &) = delete;

    const std::vector<std::string> &texts() const { return store(); }

private:
    static std::vector<std::string> &store()
    {
        static std::vector<std::string> texts;
        return texts;
    }
    static void collect(const char *text) { store().emplace_back(text); }

    dates::message_sink old_;
};
