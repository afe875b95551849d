// pflags: the process word of an element record, one bit per process, and the
// label each bit shows in the process panel and the definition document.
#pragma once
#include <cstdint>

inline constexpr std::uint32_t PF_PROTECTED = 1u << 0;
inline constexpr std::uint32_t PF_POPUP = 1u << 1;
inline constexpr std::uint32_t PF_RANGE = 1u << 2;
inline constexpr std::uint32_t PF_CONDITION = 1u << 3;
inline constexpr std::uint32_t PF_COPY = 1u << 4;
inline constexpr std::uint32_t PF_SET = 1u << 5;
inline constexpr std::uint32_t PF_INCREMENT = 1u << 6;
inline constexpr std::uint32_t PF_FUNCTION = 1u << 7;
inline constexpr std::uint32_t PF_PICK = 1u << 8;
inline constexpr std::uint32_t PF_XREF_INPUT = 1u << 9;
inline constexpr std::uint32_t PF_XREF_UPDATE = 1u << 10;
inline constexpr std::uint32_t PF_JOIN = 1u << 11;
inline constexpr std::uint32_t PF_WRAP = 1u << 12;            // Overflow Wrap
inline constexpr std::uint32_t PF_GOTO = 1u << 13;
inline constexpr std::uint32_t PF_SPACE = 1u << 14;           // Space list
inline constexpr std::uint32_t PF_USED = 1u << 15;            // selected for the program
inline constexpr std::uint32_t PF_DYN_RANGE = 1u << 16;       // Dynamic Range Selection
inline constexpr std::uint32_t PF_SUB_TOTALS = 1u << 17;
inline constexpr std::uint32_t PF_GRAND_TOTAL = 1u << 18;
inline constexpr std::uint32_t PF_BREAK = 1u << 19;           // Break on Change of Value
inline constexpr std::uint32_t PF_GROUP_FOOTER = 1u << 20;    // Group Footer on Break
inline constexpr std::uint32_t PF_FORM_FEEDS = 1u << 21;      // Form Feeds on Break
inline constexpr std::uint32_t PF_XREF_OUTPUT = 1u << 22;
inline constexpr std::uint32_t PF_XREF_APPEND = 1u << 23;
inline constexpr std::uint32_t PF_DELETE = 1u << 24;

inline constexpr int pflag_bits = 25;   // bits 25 to 31 stand for no process

// The label of bit n, a printf format whose %s and %d take the process's values;
// nullptr for a bit that stands for no process.
const char *pflag_label(int bit);
