/*
 * Rewrites menu texts byte by byte so they can stand in C literals and comments, and tests names
 * before they become part of an identifier or a file name. The functions keep no state; the
 * literal and character forms share one octal escape.
 */
#include "menu_generator/c_text.h"

#include <cstdio>

namespace menugen {

namespace {

// Byte 0x1B gives \033; the largest byte, \377, still fits in three digits.
std::string octal(unsigned char ch)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\%03o", ch);
    return buf;
}

}

std::string c_string(const std::string &text)
{
    std::string out;
    char prev = 0;
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and fall under the control
        // test; unsigned keeps both comparisons meaningful.
        unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else if (c == '?' && prev == '?')
            out += "\\?";
        else if (u < 0x20 || u >= 0x7F)
            out += octal(u);   // three digits, so a following digit is never taken in
        else
            out += c;
        prev = c;
    }
    return out;
}

std::string c_char(unsigned char ch)
{
    if (ch == '\'') return "'\\''";
    if (ch == '\\') return "'\\\\'";
    if (ch == '"') return "'\\\"'";
    if (ch < 0x20 || ch >= 0x7F) return "'" + octal(ch) + "'";
    return std::string("'") + static_cast<char>(ch) + "'";
}

std::string c_comment(const std::string &text)
{
    std::string out;
    for (char c : text) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) c = ' ';
        // "*/" would end the comment and "/*" would nest one: keep a blank between.
        if (!out.empty() && ((out.back() == '*' && c == '/') || (out.back() == '/' && c == '*'))) out += ' ';
        out += c;
    }
    return out;
}

bool c_ident_part(const std::string &name)
{
    if (name.empty()) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

bool base_name(const std::string &name)
{
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

}
