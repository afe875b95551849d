// The value of the field being edited: its characters, the cursor as a value
// index, where that index stands on the screen, and the field's buffer kept in
// step with every change.
#pragma once
#include "field.h"
#include "runtime/fields/merge.h"
#include "runtime/fields/picture.h"

#include <string>

namespace fields {

struct edit_value {
    explicit edit_value(FIELD &field);

    FIELD &f;
    prepared_picture picture;
    std::string value;        // without the sign of a number
    std::string hidden;       // a number beginning with "0", shown empty until typed over
    bool typed = false;
    int limit = 0;            // flen plus separators
    int room = 0;             // most characters the value may take while edited
    std::size_t capacity = 0; // characters the buffer holds before its NUL
    int cursor = 0;           // value index
    int shift = 0;            // picture cells scrolled off the left of a narrowed view
    merged view;              // the value through the picture, as edited

    int length() const { return static_cast<int>(value.size()); }
    void relayout();
    // The input position of value index v; nullptr past the last one.
    const input_position *at(int v) const;
    bool on_position(int v) const { return v < room && at(v) != nullptr; }
    int column(int v) const;  // window column of value index v
    int width() const { return static_cast<int>(view.text.size()); }

    void store(int v, char c, bool overwrite);
    void erase(int v);
    // The value into the buffer, with its sign when sign is set.
    void write_back(const std::string &text);
};

}
