// The engine's pattern functions against Lua's own: every case is run in an
// engine state (whose string.find, match, gmatch and gsub count their steps)
// and in a plain state opened with luaL_openlibs, and must give the same
// results, or fail with the same error text, in both.

#include "scripting/LuaState.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include <functional>
#include <string>

namespace
{

/// Turns what a call gave into text, in both states: every value with its
/// type, and the values an iterator hands out, call by call.
const char* const kDescribe = R"lua(
function describe(...)
  local parts = {}
  for i = 1, select('#', ...) do
    local v = select(i, ...)
    parts[#parts + 1] = type(v) .. ':' .. tostring(v)
  end
  return table.concat(parts, '|')
end
function each(iterator)
  local parts, count = {}, 0
  while count < 1000 do
    local r = table.pack(iterator())
    if r[1] == nil then break end
    parts[#parts + 1] = describe(table.unpack(r, 1, r.n))
    count = count + 1
  end
  return table.concat(parts, ' ; ')
end
)lua";

/// Each case is one expression; the call is not a tail call, so argument
/// errors name the function in both states.
const char* const kCases[] = {
    // find: plain text, init, the plain flag, zeros inside
    "string.find('hello world', 'o w')",
    "string.find('hello world', 'o', 6)",
    "string.find('hello world', 'o', -3)",
    "string.find('hello world', 'l', -100)",
    "string.find('hello world', 'o', 0)",
    "string.find('hello', 'o', 20)",
    "string.find('abc', '', 4)",
    "string.find('abc', '', 5)",
    "string.find('', '')",
    "string.find('a.b*c', '.b*', 1, true)",
    "string.find('a.b*c', '.b*', 2, 1)",
    "string.find('a\\0b', '\\0b')",
    "string.find('a\\0b%', '\\0b%', 1, true)",
    "string.find('a\\0b', '[\\0]')",
    "string.find('aaab', 'aab', 1, true)",
    "string.find('abc', 'abcd', 1, true)",
    "string.find(12345, 34)",
    "('hello'):find('l+')",
    // classes and their complements
    "string.gsub('aZ 9\\t!\\0x_\\200', '%a', '#')",
    "string.gsub('aZ 9\\t!\\0x_\\200', '%A', '#')",
    "string.gsub('aZ 9\\t!\\0x_\\200', '%c', '#')",
    "string.gsub('aZ 9\\t!\\0x_\\200', '%d', '#')",
    "string.gsub('aZ 9\\t!\\0x_\\200', '%D', '#')",
    "string.gsub('aZ 9\\t!\\0x_\\200', '%g', '#')",
    "string.gsub('aZ 9\\t!\\0x_\\200', '%l', '#')",
    "string.gsub('aZ 9\\t!\\0x_\\200', '%p', '#')",
    "string.gsub('aZ 9\\t!\\0x_\\200', '%s', '#')",
    "string.gsub('aZ 9\\t!\\0x_\\200', '%S', '#')",
    "string.gsub('aZ 9\\t!\\0x_\\200', '%u', '#')",
    "string.gsub('aZ 9\\t!\\0x_\\200', '%w', '#')",
    "string.gsub('aZ 9\\t!\\0x_\\200', '%W', '#')",
    "string.gsub('aZ 9\\t!\\0x_\\200', '%x', '#')",
    "string.gsub('aZ 9\\t!\\0x_\\200', '%z', '#')",
    "string.gsub('aZ 9\\t!\\0x_\\200', '%Z', '#')",
    "string.gsub('a.b%c', '%.', '#')",
    "string.gsub('a.b%c', '%%', '#')",
    "string.gsub('a.b%c', '.', '#')",
    // sets
    "string.gsub('hello world', '[aeiou]', '#')",
    "string.gsub('hello world', '[^aeiou]', '#')",
    "string.gsub('abcdefgh', '[b-e]', '#')",
    "string.gsub('abc_1 d', '[%a_]', '#')",
    "string.gsub('a]b[c', '[%]]', '#')",
    "string.gsub('a]b[c', '[]]', '#')",
    "string.gsub('a]b[c', '[^]]', '#')",
    "string.gsub('a-b', '[a-]', '#')",
    "string.gsub('a-b', '[-a]', '#')",
    "string.gsub('a1-z', '[%d-z]', '#')",
    "string.gsub('abz', '[z-a]', '#')",
    "string.gsub('\\128\\255a', '[\\128-\\255]+', '#')",
    "string.gsub('a^b', '[\\\\^]', '#')",
    // anchors
    "string.find('hello', '^hello')",
    "string.find('hello', '^ello')",
    "string.find('hello world', 'world$')",
    "string.find('hello$x', 'o$x')",
    "string.find('a$b', '$b')",
    "string.find('abc', '^')",
    "string.find('abc', '$')",
    "string.find('abc', '^$')",
    "string.gsub('hello', '^h', 'H')",
    "string.gsub('aaa', '^a', 'b')",
    "string.match('abc', '^(a)', 2)",
    // repetitions
    "string.match('aaab', 'a*')",
    "string.match('aaab', 'a+')",
    "string.match('aaab', 'a-b')",
    "string.match('aaab', 'a-')",
    "string.match('aaab', 'xa?a?')",
    "string.match('ab', 'a?b?c?')",
    "string.match('<a><b>', '<.->')",
    "string.match('<a><b>', '<.*>')",
    "string.match('  trim  ', '^%s*(.-)%s*$')",
    "string.match('x = 12', '%d+')",
    "string.match('abc', 'b+?')",
    // captures, position captures, back-references
    "string.match('hello', '(h)(e)(l)')",
    "string.match('hello', '()ll()')",
    "string.find('hello', '()ll()')",
    "string.match('abc', '(a(b)c)')",
    "string.match('key = value', '(%w+)%s*=%s*(%w+)')",
    "string.find('say \"hi\" and \"bye\"', '([\"\\'])(.-)%1')",
    "string.match('abcabc', '(abc)%1')",
    "string.match('abcab', '(abc)%1')",
    "string.match('aa', '(a)%0')",
    "string.match('ab', '(a)%2')",
    "string.match('ab', '(a%1)')",
    "string.match('ab', '%1')",
    "string.match('abc', '(a')",
    "string.match('abc', 'a)')",
    "string.match('abc', '(()')",
    "string.match('abc', '()')",
    "string.match(string.rep('a', 32), string.rep('(a)', 32))",
    "string.match(string.rep('a', 33), string.rep('(a)', 33))",
    "string.match('', string.rep('()', 33))",
    // balances and frontiers
    "string.gsub('f(a(b)c) g(d) (', '%b()', '')",
    "string.match('x<a<b>', '%b<>')",
    "string.match('aba', '%baa')",
    "string.gsub('THE (quick) fox', '%f[%a]%a+', 'W')",
    "string.find('hello', '%f[%z]')",
    "string.gsub('hello world', '%f[%A]', '|')",
    "string.gsub('ab12cd', '%f[%d]', '|')",
    // malformed patterns
    "string.find('a', '[a')",
    "string.find('a', '[^')",
    "string.find('a', '[')",
    "string.find('a', '%')",
    "string.find('a', 'a%')",
    "string.find('a', '[%')",
    "string.find('a', '[a%')",
    "string.find('a', '%b')",
    "string.find('a', '%ba')",
    "string.find('a', '%f')",
    "string.find('a', '%fa')",
    "string.find('a', '%f[a')",
    "string.find('a', '(')",
    "string.find('a', ')')",
    "string.find('a', '%g(')",
    "string.gsub('abc', '[', 'x')",
    "string.gmatch('abc', '%')()",
    // too complex
    "string.match(string.rep('a', 300), string.rep('a?', 250))",
    "string.match(string.rep('a', 300), string.rep('a?', 150))",
    "string.find(string.rep('a', 300), string.rep('(a)', 10) .. string.rep('a?', 195))",
    // gsub: string, number, table and function replacements, and the count
    "string.gsub('hello world', '(o)', '%1-%1')",
    "string.gsub('hello', 'l', '%0%0')",
    "string.gsub('hello', 'l', '%%')",
    "string.gsub('hello', 'l', '%')",
    "string.gsub('hello', 'l', 'x%')",
    "string.gsub('hello', 'l', '%x')",
    "string.gsub('hello', '(l)', '%2')",
    "string.gsub('hello', 'l', '%1')",
    "string.gsub('hello', 'l', '%2')",
    "string.gsub('abc', '()b', '%1')",
    "string.gsub('aaa', 'a', 'b', 2)",
    "string.gsub('aaa', 'a', 'b', 0)",
    "string.gsub('aaa', 'a', 'b', -1)",
    "string.gsub('aaa', 'a', 'b', 2.7)",
    "string.gsub('abc', 'b', 5)",
    "string.gsub(12345, '3', 0)",
    "string.gsub('abc', '', '-')",
    "string.gsub('abc', '.-', '-')",
    "string.gsub('abc', 'x*', '-')",
    "string.gsub('hello world', 'o', {o = '0'})",
    "string.gsub('$name is $age', '%$(%w+)', {name = 'Ann', age = 3})",
    "string.gsub('a b', '%w', {a = false})",
    "string.gsub('a b', '%w', {a = {}})",
    "string.gsub('hello world', '%w+', function(w) return w:upper() end)",
    "string.gsub('hello world', '(%w)(%w*)', function(a, b) return b .. a end)",
    "string.gsub('hello world', '%w+', function() return nil end)",
    "string.gsub('hello world', '%w+', function() return 7 end)",
    "string.gsub('hello world', '%w+', function() return true end)",
    "string.gsub('hello', '()', function(p) return p end)",
    "string.gsub('abc', 'b', true)",
    "string.gsub('abc', 'b')",
    "string.gsub('abc', '(b', 'x')",
    // gmatch
    "each(string.gmatch('hello world from Lua', '%a+'))",
    "each(string.gmatch('a=1, b=2', '(%w+)=(%w+)'))",
    "each(string.gmatch('abc', ''))",
    "each(string.gmatch('abc', 'a*'))",
    "each(string.gmatch('abc', '()'))",
    "each(string.gmatch('^a^a', '^a'))",
    "each(string.gmatch('ab', '(a)(b)()'))",
    "each(string.gmatch(123123, 2))",
    // bad arguments
    "string.find(nil, 'a')",
    "string.find('a', {})",
    "string.find('a', 'a', 'x')",
    "string.match('a')",
    "string.gmatch('a')",
    "string.gsub('a', 'a', 'b', 'n')",
    "('x'):gsub()",
};

/// Runs `expression` in `lua` (through `run`) and reads what it gave.
std::string Result(lua_State* lua, const std::function<bool(const std::string&)>& run, const std::string& expression)
{
    const std::string chunk = "result = describe(pcall(function() local r = table.pack(" + expression +
                              ") return table.unpack(r, 1, r.n) end))";
    if (!run(chunk))
        return "(the chunk failed)";
    lua_getglobal(lua, "result");
    const char* text = lua_tostring(lua, -1);
    const std::string result = text != nullptr ? text : "(no result)";
    lua_pop(lua, 1);
    return result;
}

/// The C function behind string.`name` in `lua`.
lua_CFunction StringFunction(lua_State* lua, const char* name)
{
    lua_getglobal(lua, "string");
    lua_getfield(lua, -1, name);
    const lua_CFunction function = lua_tocfunction(lua, -1);
    lua_pop(lua, 2);
    return function;
}

TEST(LuaPatterns, TheEnginesPatternFunctionsAnswerAsLuasOwn)
{
    Quillex::CLuaState engine;
    engine.Open();
    lua_State* plain = luaL_newstate();
    ASSERT_NE(nullptr, plain);
    luaL_openlibs(plain);
    const auto runEngine = [&](const std::string& chunk) {
        return engine.Load(chunk.c_str(), chunk.size(), true, nullptr);
    };
    const auto runPlain = [&](const std::string& chunk) { return luaL_dostring(plain, chunk.c_str()) == LUA_OK; };
    ASSERT_TRUE(runEngine(kDescribe));
    ASSERT_TRUE(runPlain(kDescribe));
    // Not the same functions: the comparison would prove nothing.
    for (const char* name : {"find", "match", "gmatch", "gsub"})
        EXPECT_NE(StringFunction(plain, name), StringFunction(engine.Get(), name)) << name;

    for (const char* expression : kCases)
        EXPECT_EQ(Result(plain, runPlain, expression), Result(engine.Get(), runEngine, expression)) << expression;
    lua_close(plain);
}

}
