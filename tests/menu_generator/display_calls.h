// Runs the display calls of a converted page against the library: a small
// reader of exactly the statements the converter writes (calls with literal
// arguments, "boxset = n", pooled strings and loops over i).
#pragma once
#include "wexlo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace display_calls {

// The bytes of a C string literal or character constant body.
inline std::string unescape(const std::string &s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        char c = s[++i];
        if (c >= '0' && c <= '7') {
            // At most three octal digits belong to one escape, as in C: 341 gives 3 * 64 + 4 * 8 +
            // 1 = 225, and a fourth digit is an ordinary character.
            int v = 0, n = 0;
            while (n < 3 && i < s.size() && s[i] >= '0' && s[i] <= '7') v = v * 8 + (s[i++] - '0'), ++n;
            // The digit loop stops one past the last digit, and the for loop is about to step on
            // again.
            --i;
            out += static_cast<char>(v);
        } else {
            out += c;   // \" \' \\ \?
        }
    }
    return out;
}

// Reads the source line by line, so each statement must stand on one line. Pooled strings, boxset
// and loop headers are handled in run itself; other statements go to call, which has args_of split
// them and value or text turn each argument into what the library takes. Strings stay known from
// one run to the next on the same runner.
class runner {
public:
    // Runs every statement of source; fails the test on one it does not know.
    void run(const std::string &source)
    {
        std::istringstream in(source);
        std::string line;
        int loop_from = 0, loop_to = 0;
        bool in_loop = false;
        while (std::getline(in, line)) {
            line = trim(line);
            if (line.empty() || line == "{" || line == "}" || line == "register i;" || line == "dup_w();") continue;
            // Window selection is passed over, so the calls draw in whatever window is current
            // when run starts.
            if (line.rfind("sel_w(", 0) == 0) continue;
            if (line.rfind("static char string", 0) == 0) {
                // 18 is the length of the prefix just matched, so the number after \"string\" is
                // read.
                int n = std::atoi(line.c_str() + 18);
                std::size_t q = line.find('"');
                // Taking the first and the last quote of the line keeps escaped quotes inside the
                // string.
                strings_[n] = unescape(line.substr(q + 1, line.rfind('"') - q - 1));
                continue;
            }
            if (line.rfind("boxset = ", 0) == 0) {
                boxset = std::atoi(line.c_str() + 9);
                continue;
            }
            if (line.rfind("for (i = ", 0) == 0) {
                // A header with 3 and 8 runs its statement for i from 3 to 7.
                std::sscanf(line.c_str(), "for (i = %d; i < %d; i++)", &loop_from, &loop_to);
                in_loop = true;
                continue;
            }
            // The body is the single statement after the header; without clearing the flag, later
            // statements would be repeated too.
            if (in_loop) {
                for (int i = loop_from; i < loop_to; ++i) call(line, i);
                in_loop = false;
            } else {
                call(line, 0);
            }
        }
    }
    // Counts calls made and not lines read: a loop of five rows adds five.
    int calls = 0;

private:
    static std::string trim(const std::string &s)
    {
        // Stripping the carriage return lets source with CRLF line ends read the same.
        std::size_t a = s.find_first_not_of(" \r"), b = s.find_last_not_of(" \r");
        return a == std::string::npos ? "" : s.substr(a, b - a + 1);
    }
    // Returns the arguments as source text and sets name to the function called. Commas and
    // parentheses inside quotes or nested parentheses do not split, so a poked ',' stays one
    // argument.
    static std::vector<std::string> args_of(const std::string &line, std::string &name)
    {
        std::size_t open = line.find('(');
        name = line.substr(0, open);
        std::vector<std::string> args;
        std::string cur;
        int depth = 0;
        char quote = 0;
        for (std::size_t i = open + 1; i < line.size(); ++i) {
            char c = line[i];
            if (quote) {
                cur += c;
                // The escaped character is copied together with its backslash, so an escaped quote
                // does not end the constant.
                if (c == '\\') cur += line[++i];
                else if (c == quote) quote = 0;
                continue;
            }
            if (c == '"' || c == '\'') quote = c, cur += c;
            else if (c == '(') ++depth, cur += c;
            else if (c == ')' && depth > 0) --depth, cur += c;
            else if ((c == ',' && depth == 0) || (c == ')' && depth == 0)) {
                args.push_back(trim(cur));
                cur.clear();
                if (c == ')') break;
            } else cur += c;
        }
        return args;
    }
    // The order of the tests matters: a combination is split at its bars first, and only what is
    // neither a constant, a box character nor a name is read as a number.
    int value(const std::string &a, int i)
    {
        static const std::map<std::string, int> names = {
            {"NORMAL", 1},  {"REVVID", 2},  {"UNDERLINED", 3}, {"BLINK", 4},    {"BOLD", 5},    {"REVVIDBLINK", 6},
            {"BOLDUNDER", 7}, {"BOLDBLINK", 8}, {"USRCOL1", 9}, {"USRCOL2", 10}, {"USRCOL3", 11}, {"USRCOL4", 12},
            {"USRCOL5", 13}, {"USRCOL6", 14}, {"USRCOL7", 15}, {"GRAPHIC", 0x10}, {"URIGHT", 1},   {"ULEFT", 2},
            {"LLEFT", 3},   {"LRIGHT", 4},  {"LEFTT", 5},      {"RIGHTT", 6},   {"HORIZ", 7},   {"VERT", 8},
            {"CROSST", 9},  {"BOTTY", 10},  {"TOPT", 11}};
        if (a == "i") return i;
        if (a.find(" | ") != std::string::npos) {
            int v = 0;
            std::size_t start = 0;
            // Each part is evaluated by itself and or-ed in: GRAPHIC | NORMAL gives 0x10 | 1 =
            // 0x11.
            for (std::size_t p; (p = a.find(" | ", start)) != std::string::npos; start = p + 3) v |= value(a.substr(start, p - start), i);
            return v | value(a.substr(start), i);
        }
        // The cast gives a byte above 127 the negative value it has in C where char is signed:
        // octal 341 becomes -31.
        if (a.size() >= 3 && a.front() == '\'') return static_cast<signed char>(unescape(a.substr(1, a.size() - 2))[0]);
        // A box character of a numbered set is B, its name and the set in parentheses: BHORIZ(3)
        // is 3 * 11 + 7 = 40. The closing parenthesis tells it from names such as BOLD or BOTTY.
        if (a.size() > 1 && a[0] == 'B' && a.back() == ')') {
            std::size_t p = a.find('(');
            return std::atoi(a.c_str() + p + 1) * 11 + names.at(a.substr(1, p - 1));
        }
        if (auto it = names.find(a); it != names.end()) return it->second;
        if (a.rfind("0x", 0) == 0) return static_cast<int>(std::strtol(a.c_str(), nullptr, 16));
        char *end = nullptr;
        long v = std::strtol(a.c_str(), &end, 10);
        // Anything left after the digits marks the test as failed, but the call still goes ahead
        // with the number read so far.
        if (*end) ADD_FAILURE() << "unknown argument " << a;
        return static_cast<int>(v);
    }
    std::string text(const std::string &a)
    {
        if (a.front() == '"') return unescape(a.substr(1, a.size() - 2));
        // at throws if the string was not declared on an earlier line.
        if (a.rfind("string", 0) == 0) return strings_.at(std::atoi(a.c_str() + 6));
        ADD_FAILURE() << "unknown text " << a;
        return "";
    }
    void call(const std::string &line, int i)
    {
        std::string name;
        std::vector<std::string> a = args_of(line, name);
        // at also throws for a call with too few arguments, so a short statement cannot pass
        // unnoticed.
        auto v = [&](std::size_t k) { return value(a.at(k), i); };
        ++calls;
        if (name == "xdisp_w") xdisp_w(v(0), v(1), v(2), text(a.at(3)).c_str());
        else if (name == "ndisp_w") ndisp_w(v(0), v(1), v(2), v(3), text(a.at(4)).c_str());
        else if (name == "rephoriz_w") rephoriz_w(v(0), v(1), v(2), v(3), v(4));
        else if (name == "repvert_w") repvert_w(v(0), v(1), v(2), v(3), v(4));
        else if (name == "fill_w") fill_w(v(0), v(1), v(2), v(3), v(4), v(5));
        else if (name == "underln_w") underln_w(v(0), v(1), v(2), v(3));
        else if (name == "upperln_w") upperln_w(v(0), v(1), v(2), v(3));
        else if (name == "box_w") box_w(v(0), v(1), v(2), v(3), v(4));
        else if (name == "poke_w") poke_w(v(0), v(1), v(2), v(3));
        else ADD_FAILURE() << "unknown statement " << line;
    }
    std::map<int, std::string> strings_;
};

}
