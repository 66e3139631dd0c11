/*
 * Implements Lua's pattern matching for find, match, gmatch and gsub as a backtracking matcher
 * whose work is charged to the state's budgets. The entry points fill a CMatch on the C stack
 * through Start, then call Match at one subject position after another, setting level to zero
 * before each try. Match walks the pattern in a loop and recurses through the expand and capture
 * helpers where it may have to come back. A null result means failure, and the capture helpers
 * then undo their change. Step gathers cost in the CMatch, and the entry points call Flush before
 * pushing results so that the remainder is counted too.
 */
#include "scripting/LuaPatterns.h"

#include "scripting/StateRecord.h"

#include <lua.hpp>

#include <cctype>
#include <cstddef>
#include <cstring>

// Lua errors unwind with longjmp through the matcher: it is plain C++ with
// no objects that have destructors, and it raises errors only through the
// Lua API, so the texts are Lua's own ("malformed pattern ...").

namespace Quillex
{

namespace
{

constexpr char kEscape = '%';
constexpr const char* kSpecials = "^$*+?.([%-";
/// Lua's limit of captures in one pattern.
constexpr int kMaxCaptures = 32;
/// How deep the matcher may recurse before "pattern too complex".
constexpr int kMaxDepth = 200;
// Both marks are negative, so no real length can equal them: -1 is a capture still open, -2 a
// position capture, which has a start but no text.
constexpr std::ptrdiff_t kUnfinished = -1;
constexpr std::ptrdiff_t kPosition = -2;

/// One match's state: the subject, the pattern's end, the captures so far,
/// and the steps not yet counted against the budgets.
struct CMatch
{
    // Nested calls of Match still allowed: lowered on entry, raised again on exit.
    int depth;
    const char* subject;
    const char* subjectEnd;
    const char* patternEnd;
    lua_State* lua;
    CStateRecord* record;
    int steps;
    // Captures opened so far; only entries below this index hold values.
    int level;
    struct
    {
        const char* start;
        std::ptrdiff_t length;
    } captures[kMaxCaptures];
};

// Going through unsigned char keeps bytes above 127 positive. The <cctype> functions need that,
// and so do the range comparisons in sets.
inline int Byte(char c) { return static_cast<unsigned char>(c); }

void Start(CMatch& m, lua_State* lua, const char* subject, std::size_t length, const char* pattern,
           std::size_t patternLength)
{
    m.depth = kMaxDepth;
    m.subject = subject;
    m.subjectEnd = subject + length;
    m.patternEnd = pattern + patternLength;
    m.lua = lua;
    m.record = &CStateRecord::Of(lua);
    m.steps = 0;
    m.level = 0;
}

/// One step of work; every kStepsPerCheck of them go to the budgets, which
/// raise their error once spent.
inline void Step(CMatch& m, int count = 1)
{
    m.steps += count;
    if (m.steps >= CLuaPatterns::kStepsPerCheck)
    {
        // Charges the whole sum and not just kStepsPerCheck, since a count above 1 can carry it
        // past the mark.
        const int steps = m.steps;
        m.steps = 0;
        m.record->Charge(m.lua, steps);
    }
}

/// Counts what is left of the steps.
void Flush(CMatch& m)
{
    const int steps = m.steps;
    m.steps = 0;
    if (steps > 0)
        m.record->Charge(m.lua, steps);
}

int CheckCapture(CMatch& m, int l)
{
    // The digit arrives as a character: '1' gives index 0, and '0' gives -1, which is refused. An
    // open capture is refused too, as in "(a%1)", because it has no length yet.
    l -= '1';
    if (l < 0 || l >= m.level || m.captures[l].length == kUnfinished)
        return luaL_error(m.lua, "invalid capture index %%%d", l + 1);
    return l;
}

int CaptureToClose(CMatch& m)
{
    int level = m.level;
    // Goes from the newest capture down, so parentheses nest: in "((a)b)" the first ')' closes
    // index 1 and the second index 0.
    for (level--; level >= 0; level--)
        if (m.captures[level].length == kUnfinished)
            return level;
    return luaL_error(m.lua, "invalid pattern capture");
}

/// The end of the single-character class at `p`.
const char* ClassEnd(CMatch& m, const char* p)
{
    switch (*p++)
    {
    case kEscape:
        if (p == m.patternEnd)
            luaL_error(m.lua, "malformed pattern (ends with " LUA_QL("%%") ")");
        return p + 1;
    case '[':
        if (*p == '^')
            p++;
        // The loop takes one character before it looks for ']', so a ']' directly after '[' or
        // '[^' is a member of the set: "[]]" is the set holding ']'.
        do
        {
            // Look for the closing ']'.
            if (p == m.patternEnd)
                luaL_error(m.lua, "malformed pattern (missing " LUA_QL("]") ")");
            if (*(p++) == kEscape && p < m.patternEnd)
                p++;   // an escape, such as '%]'
        } while (*p != ']');
        return p + 1;
    default:
        return p;
    }
}

/// Whether `c` is in the class `%cl` (a letter class, or `cl` itself).
bool MatchClass(int c, int cl)
{
    bool result;
    switch (std::tolower(cl))
    {
    case 'a': result = std::isalpha(c) != 0; break;
    case 'c': result = std::iscntrl(c) != 0; break;
    case 'd': result = std::isdigit(c) != 0; break;
    case 'g': result = std::isgraph(c) != 0; break;
    case 'l': result = std::islower(c) != 0; break;
    case 'p': result = std::ispunct(c) != 0; break;
    case 's': result = std::isspace(c) != 0; break;
    case 'u': result = std::isupper(c) != 0; break;
    case 'w': result = std::isalnum(c) != 0; break;
    case 'x': result = std::isxdigit(c) != 0; break;
    case 'z': result = c == 0; break;
    default: return cl == c;
    }
    // An upper-case letter negates its class: 'D' was looked up as 'd', so %D accepts what is not
    // a digit. Characters that are no class letter have returned above, so "%." is just a dot.
    return std::islower(cl) != 0 ? result : !result;
}

/// Whether `c` is in the set from `p` ('[') to `end` (its ']').
bool MatchBracketClass(int c, const char* p, const char* end)
{
    // The answer for a character that is found; a leading '^' turns it round, and the fall-through
    // at the end gives the opposite.
    bool in = true;
    if (*(p + 1) == '^')
    {
        in = false;
        p++;
    }
    while (++p < end)
    {
        if (*p == kEscape)
        {
            p++;
            if (MatchClass(c, Byte(*p)))
                return in;
        }
        else if (*(p + 1) == '-' && p + 2 < end)
        {
            // Now at the range's upper end, with the lower end two back. The test against `end`
            // above keeps a last '-' literal: "[a-]" holds 'a' and '-'.
            p += 2;
            if (Byte(*(p - 2)) <= c && c <= Byte(*p))
                return in;
        }
        else if (Byte(*p) == c)
            return in;
    }
    return !in;
}

bool SingleMatch(CMatch& m, const char* s, const char* p, const char* ep)
{
    // Nothing matches at the subject's end, not even '.', and this is what stops the repetition
    // loops there.
    if (s >= m.subjectEnd)
        return false;
    const int c = Byte(*s);
    switch (*p)
    {
    case '.': return true;
    case kEscape: return MatchClass(c, Byte(*(p + 1)));
    case '[': return MatchBracketClass(c, p, ep - 1);
    default: return Byte(*p) == c;
    }
}

const char* MatchBalance(CMatch& m, const char* s, const char* p)
{
    if (p >= m.patternEnd - 1)
        luaL_error(m.lua, "malformed pattern (missing arguments to " LUA_QL("%%b") ")");
    // At the subject's end *s is the string's terminating zero.
    if (*s != *p)
        return nullptr;
    const int open = *p;
    const int close = *(p + 1);
    int depth = 1;
    while (++s < m.subjectEnd)
    {
        Step(m);
        // The closing character is tested first, so with equal delimiters the second one ends the
        // match. For "%b()" on "(a(b))c" the depth goes 1, 2, 1, 0 and the result points at 'c'.
        if (*s == close)
        {
            if (--depth == 0)
                return s + 1;
        }
        else if (*s == open)
            depth++;
    }
    return nullptr;
}

const char* Match(CMatch& m, const char* s, const char* p);

const char* MaxExpand(CMatch& m, const char* s, const char* p, const char* ep)
{
    // Counts the repetitions that fit before trying the rest of the pattern. For "a*ab" on "aaab"
    // i reaches 3, where "ab" fails against "b"; at 2 it fits, so the match is the whole subject.
    std::ptrdiff_t i = 0;
    while (SingleMatch(m, s + i, p, ep))
    {
        Step(m);
        i++;
    }
    // The longest run first, one repetition less at each failure.
    while (i >= 0)
    {
        const char* result = Match(m, s + i, ep + 1);
        if (result != nullptr)
            return result;
        i--;
    }
    return nullptr;
}

const char* MinExpand(CMatch& m, const char* s, const char* p, const char* ep)
{
    for (;;)
    {
        // Tries the rest of the pattern before taking another character, so the shortest run wins:
        // "<.->" on "<a><b>" stops at "<a>".
        const char* result = Match(m, s, ep + 1);
        if (result != nullptr)
            return result;
        if (SingleMatch(m, s, p, ep))
            s++;
        else
            return nullptr;
    }
}

const char* StartCapture(CMatch& m, const char* s, const char* p, std::ptrdiff_t what)
{
    const int level = m.level;
    if (level >= kMaxCaptures)
        luaL_error(m.lua, "too many captures");
    m.captures[level].start = s;
    m.captures[level].length = what;
    // The level is raised before the rest is matched, because that rest may close this capture or
    // refer to it.
    m.level = level + 1;
    const char* result = Match(m, s, p);
    // Gives the slot back, so the next alternative tried by a caller numbers its captures from the
    // same point.
    if (result == nullptr)
        m.level--;
    return result;
}

const char* EndCapture(CMatch& m, const char* s, const char* p)
{
    const int l = CaptureToClose(m);
    m.captures[l].length = s - m.captures[l].start;
    const char* result = Match(m, s, p);
    // Opens the capture again: a caller may backtrack to a longer or shorter run and meet the same
    // ')' a second time.
    if (result == nullptr)
        m.captures[l].length = kUnfinished;
    return result;
}

const char* MatchCapture(CMatch& m, const char* s, int l)
{
    l = CheckCapture(m, l);
    const std::size_t length = static_cast<std::size_t>(m.captures[l].length);
    Step(m, static_cast<int>(length / CStateRecord::kBytesPerInstruction));
    // The room left is compared first, so memcmp does not read past the subject's end.
    if (static_cast<std::size_t>(m.subjectEnd - s) >= length && std::memcmp(m.captures[l].start, s, length) == 0)
        return s + length;
    return nullptr;
}

/// Matches the pattern from `p` at `s`: the end of the match, or null.
const char* Match(CMatch& m, const char* s, const char* p)
{
    // The first call sees 200 and the 201st nested one sees 0 and raises. Plain characters go
    // round the loop below without nesting, so a long literal pattern uses up none of this.
    if (m.depth-- == 0)
        luaL_error(m.lua, "pattern too complex");
    Step(m);
    // Tail calls are jumps back here.
    for (;;)
    {
        // The whole pattern is used up, so s is the end of the match.
        if (p == m.patternEnd)
            break;
        bool plain = false;
        switch (*p)
        {
        case '(':
            // The helper matches all the rest of the pattern itself, so its result is final and
            // the loop ends after it. "()" skips both parentheses and records only a position.
            if (*(p + 1) == ')')
                s = StartCapture(m, s, p + 2, kPosition);
            else
                s = StartCapture(m, s, p + 1, kUnfinished);
            break;
        case ')':
            s = EndCapture(m, s, p + 1);
            break;
        case '$':
            // '$' is an anchor only as the last character of the pattern; elsewhere it stands for
            // itself.
            if (p + 1 == m.patternEnd)
                s = s == m.subjectEnd ? s : nullptr;
            else
                plain = true;
            break;
        case kEscape:
            switch (*(p + 1))
            {
            case 'b':
                s = MatchBalance(m, s, p + 2);
                if (s != nullptr)
                {
                    p += 4;
                    continue;
                }
                break;
            case 'f':
            {
                p += 2;
                if (*p != '[')
                    luaL_error(m.lua, "missing " LUA_QL("[") " after " LUA_QL("%%f") " in pattern");
                const char* ep = ClassEnd(m, p);
                // The frontier looks at the characters on both sides of s and consumes none.
                // Before the start and at the end it sees a zero, so "%f[%w]" can match at the
                // first letter of the subject and "%f[%W]" after the last one.
                const char previous = s == m.subject ? '\0' : *(s - 1);
                if (!MatchBracketClass(Byte(previous), p, ep - 1) && MatchBracketClass(Byte(*s), p, ep - 1))
                {
                    p = ep;
                    continue;
                }
                s = nullptr;
                break;
            }
            case '0': case '1': case '2': case '3': case '4':
            case '5': case '6': case '7': case '8': case '9':
                s = MatchCapture(m, s, Byte(*(p + 1)));
                if (s != nullptr)
                {
                    p += 2;
                    continue;
                }
                break;
            default:
                // A class such as %a or an escaped character. A lone '%' at the pattern's end also
                // comes here, and ClassEnd then raises the error.
                plain = true;
                break;
            }
            break;
        default:
            plain = true;
            break;
        }
        if (!plain)
            break;
        // A single-character class and its optional suffix.
        const char* ep = ClassEnd(m, p);
        // *ep is the suffix, if there is one. At the pattern's end it is the terminating zero,
        // which equals no suffix.
        if (!SingleMatch(m, s, p, ep))
        {
            if (*ep == '*' || *ep == '?' || *ep == '-')
            {
                // Accepts no repetition.
                p = ep + 1;
                continue;
            }
            s = nullptr;
            break;
        }
        if (*ep == '?')
        {
            // Tries with the character first. If the rest then fails, s has not moved, and the
            // loop goes on as though the item were absent.
            const char* result = Match(m, s + 1, ep + 1);
            if (result != nullptr)
            {
                s = result;
                break;
            }
            p = ep + 1;
            continue;
        }
        if (*ep == '+')
        {
            // One repetition has already matched above, so the expansion starts after it. For '*'
            // it starts at s, since none is required.
            s = MaxExpand(m, s + 1, p, ep);
            break;
        }
        if (*ep == '*')
        {
            s = MaxExpand(m, s, p, ep);
            break;
        }
        if (*ep == '-')
        {
            s = MinExpand(m, s, p, ep);
            break;
        }
        s++;
        p = ep;
    }
    // The loop is left only by break, so every normal exit passes here and the depth balances. A
    // raised error skips it, but it abandons this CMatch as well.
    m.depth++;
    return s;
}

void PushOneCapture(CMatch& m, int i, const char* s, const char* e)
{
    if (i >= m.level)
    {
        // Without captures, index 0 stands for the whole match, which is why %1 works in a
        // replacement for a pattern that has none.
        if (i == 0)
            lua_pushlstring(m.lua, s, static_cast<std::size_t>(e - s));   // the whole match
        else
            luaL_error(m.lua, "invalid capture index");
        return;
    }
    const std::ptrdiff_t length = m.captures[i].length;
    if (length == kUnfinished)
        luaL_error(m.lua, "unfinished capture");
    // A position capture yields a number counted from 1: "()" at the start of the subject gives 1.
    if (length == kPosition)
        lua_pushinteger(m.lua, m.captures[i].start - m.subject + 1);
    else
        lua_pushlstring(m.lua, m.captures[i].start, static_cast<std::size_t>(length));
}

int PushCaptures(CMatch& m, const char* s, const char* e)
{
    // A null s means that the caller does not want the whole match in place of missing captures;
    // find passes it, as it has already pushed the positions.
    const int count = m.level == 0 && s != nullptr ? 1 : m.level;
    // A C function is promised only 20 free stack slots by Lua, while a pattern may have 32
    // captures.
    CStateRecord::CheckStack(m.lua, count, "too many captures");
    for (int i = 0; i < count; i++)
        PushOneCapture(m, i, s, e);
    return count;
}

/// A relative string position (negative: from the end) as an absolute one.
std::size_t RelativePosition(std::ptrdiff_t position, std::size_t length)
{
    if (position >= 0)
        return static_cast<std::size_t>(position);
    // Negating as unsigned also works for the smallest integer, which has no positive counterpart.
    // With length 5, -1 gives 5 and -6 gives 0.
    if (0u - static_cast<std::size_t>(position) > length)
        return 0;
    return length - static_cast<std::size_t>(-position) + 1;
}

/// True when the pattern has no special character (zeros inside included).
bool NoSpecials(const char* p, std::size_t length)
{
    std::size_t upto = 0;
    do
    {
        if (std::strpbrk(p + upto, kSpecials) != nullptr)
            return false;
        // strpbrk stops at a zero, so the scan hops over it and continues: in "a", zero, "%" the
        // second round starts at index 2 and finds the '%'.
        upto += std::strlen(p + upto) + 1;
    } while (upto <= length);
    return true;
}

/// The plain search of find: `needle` in `haystack`, each try counted.
const char* FindPlain(CMatch& m, const char* haystack, std::size_t haystackLength, const char* needle,
                      std::size_t needleLength)
{
    if (needleLength == 0)
        return haystack;
    if (needleLength > haystackLength)
        return nullptr;
    // The first character through memchr, the rest compared.
    const std::size_t rest = needleLength - 1;
    // The number of places where the needle can still begin: 5 characters and a needle of 3 leave
    // 3. Limiting memchr to them keeps the memcmp below inside the haystack.
    std::size_t left = haystackLength - rest;
    const int tryCost = 1 + static_cast<int>(rest / CStateRecord::kBytesPerInstruction);
    const char* at = nullptr;
    while (left > 0 && (at = static_cast<const char*>(std::memchr(haystack, *needle, left))) != nullptr)
    {
        Step(m, tryCost);
        at++;
        if (std::memcmp(at, needle + 1, rest) == 0)
            return at - 1;
        // Takes off the places passed, including the failed one, so left and haystack move
        // together.
        left -= static_cast<std::size_t>(at - haystack);
        haystack = at;
    }
    return nullptr;
}

int FindOrMatch(lua_State* lua, bool find)
{
    std::size_t length = 0;
    std::size_t patternLength = 0;
    const char* s = luaL_checklstring(lua, 1, &length);
    const char* p = luaL_checklstring(lua, 2, &patternLength);
    std::size_t init = RelativePosition(luaL_optinteger(lua, 3, 1), length);
    if (init < 1)
        init = 1;
    else if (init > length + 1)
    {
        // A start beyond the end finds nothing, but length + 1 is allowed, so an empty pattern can
        // match just after the last character.
        lua_pushnil(lua);
        return 1;
    }
    CMatch m;
    if (find && (lua_toboolean(lua, 4) || NoSpecials(p, patternLength)))
    {
        Start(m, lua, s, length, p, patternLength);
        const char* found = FindPlain(m, s + init - 1, length - init + 1, p, patternLength);
        Flush(m);
        if (found != nullptr)
        {
            // found is an offset from 0 and Lua counts from 1 with an inclusive end: "bc" in "abc"
            // has offset 1 and gives 2 and 3.
            lua_pushinteger(lua, found - s + 1);
            lua_pushinteger(lua, static_cast<lua_Integer>(found - s + patternLength));
            return 2;
        }
        lua_pushnil(lua);
        return 1;
    }
    const char* s1 = s + init - 1;
    const bool anchor = *p == '^';
    if (anchor)
    {
        // Pointer and length change together, so the pattern's end that Start works out stays the
        // same.
        p++;
        patternLength--;
    }
    Start(m, lua, s, length, p, patternLength);
    do
    {
        // Drops captures left from the try before, so that numbering starts again at 0.
        m.level = 0;
        const char* e = Match(m, s1, p);
        if (e != nullptr)
        {
            Flush(m);
            if (find)
            {
                lua_pushinteger(lua, s1 - s + 1);
                // e is one past the match, which counted from 1 is already the position of its
                // last character.
                lua_pushinteger(lua, e - s);
                return PushCaptures(m, nullptr, nullptr) + 2;
            }
            return PushCaptures(m, s1, e);
        }
    } while (s1++ < m.subjectEnd && !anchor);
    Flush(m);
    lua_pushnil(lua);
    return 1;
}

int Find(lua_State* lua) { return FindOrMatch(lua, true); }

int MatchFunction(lua_State* lua) { return FindOrMatch(lua, false); }

/// The iterator gmatch makes: upvalues subject, pattern and the position
/// to go on from.
int GmatchNext(lua_State* lua)
{
    std::size_t length = 0;
    std::size_t patternLength = 0;
    const char* s = lua_tolstring(lua, lua_upvalueindex(1), &length);
    const char* p = lua_tolstring(lua, lua_upvalueindex(2), &patternLength);
    CMatch m;
    Start(m, lua, s, length, p, patternLength);
    // No '^' is stripped here, so a leading one reaches Match and stands for itself. After an
    // empty match at the subject's end the stored position is length + 1, and the loop does not
    // run.
    for (const char* src = s + static_cast<std::size_t>(lua_tointeger(lua, lua_upvalueindex(3)));
         src <= m.subjectEnd; src++)
    {
        m.level = 0;
        const char* e = Match(m, src, p);
        if (e != nullptr)
        {
            Flush(m);
            std::size_t next = static_cast<std::size_t>(e - s);
            if (e == src)
                next++;   // an empty match: on by one at least
            lua_pushinteger(lua, static_cast<lua_Integer>(next));
            lua_replace(lua, lua_upvalueindex(3));
            return PushCaptures(m, src, e);
        }
    }
    Flush(m);
    // Returning no values gives the generic for a nil, which ends the loop.
    return 0;
}

int Gmatch(lua_State* lua)
{
    // The checks also turn number arguments into strings in place, so the iterator finds strings
    // in its upvalues.
    luaL_checkstring(lua, 1);
    luaL_checkstring(lua, 2);
    // Drops extra arguments, so that the closure takes exactly subject, pattern and the starting
    // offset 0.
    lua_settop(lua, 2);
    lua_pushinteger(lua, 0);
    lua_pushcclosure(lua, GmatchNext, 3);
    return 1;
}

/// Adds the replacement string (argument 3) for the match from `s` to `e`.
void AddString(CMatch& m, luaL_Buffer& buffer, const char* s, const char* e)
{
    std::size_t length = 0;
    const char* replacement = lua_tolstring(m.lua, 3, &length);
    for (std::size_t i = 0; i < length; i++)
    {
        if (replacement[i] != kEscape)
        {
            luaL_addchar(&buffer, replacement[i]);
            continue;
        }
        i++;   // past the escape; at the end, the string's terminating zero
        // %0 is the whole match, %1 to %9 are captures and %% is a percent sign; anything else
        // after '%' is an error. With "(a)(b)" on "ab", "%2%1" gives "ba".
        if (!std::isdigit(Byte(replacement[i])))
        {
            if (replacement[i] != kEscape)
                luaL_error(m.lua, "invalid use of " LUA_QL("%c") " in replacement string", kEscape);
            luaL_addchar(&buffer, replacement[i]);
        }
        else if (replacement[i] == '0')
            luaL_addlstring(&buffer, s, static_cast<std::size_t>(e - s));
        else
        {
            PushOneCapture(m, replacement[i] - '1', s, e);
            luaL_addvalue(&buffer);
        }
    }
}

void AddValue(CMatch& m, luaL_Buffer& buffer, const char* s, const char* e, int type)
{
    lua_State* lua = m.lua;
    switch (type)
    {
    case LUA_TFUNCTION:
    {
        // Pushes a copy, since lua_call consumes the function and the next match needs it again.
        // The callback may use these functions itself: each call has its own CMatch.
        lua_pushvalue(lua, 3);
        const int count = PushCaptures(m, s, e);
        lua_call(lua, count, 1);
        break;
    }
    case LUA_TTABLE:
        // The key is the first capture, or the whole match when the pattern has none.
        PushOneCapture(m, 0, s, e);
        lua_gettable(lua, 3);
        break;
    default:
        AddString(m, buffer, s, e);
        return;
    }
    if (!lua_toboolean(lua, -1))
    {
        // nil or false: the match stays as it was.
        lua_pop(lua, 1);
        lua_pushlstring(lua, s, static_cast<std::size_t>(e - s));
    }
    else if (!lua_isstring(lua, -1))
        luaL_error(lua, "invalid replacement value (a %s)", luaL_typename(lua, -1));
    // Takes the value from the top of the stack, so each path above must leave exactly one there.
    luaL_addvalue(&buffer);
}

int Gsub(lua_State* lua)
{
    std::size_t length = 0;
    std::size_t patternLength = 0;
    const char* src = luaL_checklstring(lua, 1, &length);
    const char* p = luaL_checklstring(lua, 2, &patternLength);
    const int type = lua_type(lua, 3);
    // The default is enough for any subject: n characters allow at most n + 1 matches, one empty
    // match at each position and one at the end.
    const std::size_t most = static_cast<std::size_t>(luaL_optinteger(lua, 4, static_cast<lua_Integer>(length + 1)));
    const bool anchor = *p == '^';
    std::size_t count = 0;
    luaL_argcheck(lua, type == LUA_TNUMBER || type == LUA_TSTRING || type == LUA_TFUNCTION || type == LUA_TTABLE, 3,
                  "string/function/table expected");
    luaL_Buffer buffer;
    // From here the buffer may keep pieces on the Lua stack, so anything pushed must be gone again
    // before the next addition.
    luaL_buffinit(lua, &buffer);
    if (anchor)
    {
        p++;
        patternLength--;
    }
    CMatch m;
    Start(m, lua, src, length, p, patternLength);
    while (count < most)
    {
        m.level = 0;
        const char* e = Match(m, src, p);
        if (e != nullptr)
        {
            count++;
            AddValue(m, buffer, src, e, type);
        }
        // An empty match copies one character and moves on, which keeps the loop from standing
        // still. An empty pattern replaced by "-" in "abc" gives "-a-b-c-" and 4.
        if (e != nullptr && e > src)
            src = e;   // past a match that is not empty
        else if (src < m.subjectEnd)
            luaL_addchar(&buffer, *src++);
        else
            break;
        if (anchor)
            break;
    }
    Flush(m);
    // Adds the tail that was not scanned, after an anchored pattern or once the replacement limit
    // is reached.
    luaL_addlstring(&buffer, src, static_cast<std::size_t>(m.subjectEnd - src));
    luaL_pushresult(&buffer);
    lua_pushinteger(lua, static_cast<lua_Integer>(count));
    return 2;
}

}

void CLuaPatterns::Install(lua_State* lua)
{
    static const luaL_Reg functions[] = {
        {"find", Find}, {"match", MatchFunction}, {"gmatch", Gmatch}, {"gsub", Gsub}, {nullptr, nullptr}};
    // The string library must be open by now: without its table nothing is installed. The pop
    // below removes the value in either case, so the stack keeps its height.
    lua_getglobal(lua, "string");
    if (lua_istable(lua, -1))
        luaL_setfuncs(lua, functions, 0);
    lua_pop(lua, 1);
}

}
