// Shared by the key decoder tests: decoding whole streams and naming pairs.
#pragma once
#include "runtime/platform/key_decoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace key_decoder_test {

using platform::decoded;
using platform::decoded_kind;
using platform::keystroke;

inline std::string pair_text(keystroke k)
{
    char b[16];
    std::snprintf(b, sizeof b, "(%02X,%02X)", k.scan, k.ch);
    return b;
}

inline std::string event_text(const decoded &d)
{
    switch (d.kind) {
    case decoded_kind::key: return pair_text(d.key);
    case decoded_kind::mouse: return "mouse";
    case decoded_kind::skip: return "skip";
    case decoded_kind::incomplete: return "incomplete";
    }
    return "?";
}

// Every event of bytes as it would arrive in one read after the Alt delay:
// undecided until the end, then final.
inline std::vector<decoded> decode_all(std::string_view bytes, const platform::key_sequences &seqs)
{
    std::vector<decoded> out;
    while (!bytes.empty()) {
        decoded d = platform::decode_input(bytes, seqs, false);
        if (d.kind == decoded_kind::incomplete) d = platform::decode_input(bytes, seqs, true);
        if (d.length == 0 || d.length > bytes.size()) {
            ADD_FAILURE() << "no progress or overrun at " << testing::PrintToString(std::string(bytes));
            break;
        }
        out.push_back(d);
        bytes.remove_prefix(d.length);
    }
    return out;
}

// The pairs of the key events of bytes, in order, as text; skips shown too.
inline std::string events(std::string_view bytes, const platform::key_sequences &seqs)
{
    std::string s;
    for (const auto &d : decode_all(bytes, seqs)) {
        if (!s.empty()) s += ' ';
        s += event_text(d);
    }
    return s;
}

}
