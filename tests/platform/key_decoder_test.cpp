/*
 * Checks how bytes from a terminal become DOS keys. A helper feeds them singly, collects the keys
 * that are ready after each byte, and finally tells the decoder that no more will come. A keyboard
 * description can add sequences and settle what the backspace codes mean.
 */
#include "platform/key_decoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

using platform::KeyboardDescription;
using platform::KeyDecoder;
using testing::ElementsAre;

// The bytes arrive one by one, and then no more.
std::vector<Key> keys_of(std::string_view bytes, KeyboardDescription keyboard = {}) {
  KeyDecoder decoder{std::move(keyboard)};
  std::vector<Key> keys;
  for (const char& byte : bytes) {
    // Feeding single bytes puts a break at each possible place, so the decoder has to keep
    // unfinished sequences between calls.
    decoder.feed({&byte, 1});
    while (const auto key = decoder.next_key()) keys.push_back(*key);
  }
  // An Esc at the very end may be the key or the start of a sequence; finish settles that.
  if (const auto key = decoder.finish()) keys.push_back(*key);
  return keys;
}

TEST(KeyDecoding, KnowsTheCommonTerminalsWithoutADescription) {
  // Several terminals' encodings stand for one key. Shift is ignored for Home, and Ctrl with Shift
  // counts as Ctrl for the right arrow. The two UTF-8 bytes of é become the one code it has in
  // code page 437.
  const std::pair<Key, std::vector<std::string_view>> cases[] = {
      {Key::Home, {"\33[H", "\33OH", "\33[1~", "\33[7~", "\33[1;2H", "\33[7$"}},
      {Key::End, {"\33[F", "\33OF", "\33[4~", "\33[8~"}},
      {Key::CtrlHome, {"\33[1;5H", "\33[1;5~", "\33[7^", "\33O5H"}},
      {Key::CtrlEnd, {"\33[1;5F", "\33[4;5~", "\33[8^"}},
      {Key::CtrlPageUp, {"\33[5;5~", "\33[5^"}},
      {Key::CtrlPageDown, {"\33[6;5~", "\33[6^"}},
      {Key::CtrlLeft, {"\33[1;5D", "\33Od", "\33[5D"}},
      {Key::CtrlRight, {"\33[1;5C", "\33Oc", "\33[1;6C"}},
      {Key::Down, {"\33[B", "\33OB"}},
      {Key::Insert, {"\33[2~"}},
      {Key::Delete, {"\33[3~"}},
      {Key::F1, {"\33OP", "\33[11~", "\33[[A"}},
      {extended_key(84), {"\33[1;2P"}},
      {extended_key(134), {"\33[24~"}},
      {Key::Enter, {"\r", "\33OM"}},
      {key_of('7'), {"7", "\33Ow"}},
      {key_of('\x82'), {"é"}},
  };
  for (const auto& [key, encodings] : cases) {
    for (const std::string_view bytes : encodings) {
      EXPECT_THAT(keys_of(bytes), ElementsAre(key)) << testing::PrintToString(bytes);
    }
  }
  // A sequence from the description yields the key paired with it.
  EXPECT_THAT(keys_of("\33[I", {'\b', "", {{"\33[I", Key::PageUp}}}), ElementsAre(Key::PageUp));
}

TEST(KeyDecoding, WhatIsUnknownIsDroppedWhole) {
  for (const std::string bytes :
       {"\33[99~", "\33[~", "\33[1;3D", "\33[?62;4c", "\33[<0;1;1M", "\33x", "\33\x7F",
        "\33[99999999999999~", "\33Oz", "€", "⌂", "♪", "\xC3", "\x80", "\xFF"}) {
    // The k shows that dropping stops in time: neither a leftover of the sequence nor the loss of
    // the next key would pass.
    EXPECT_THAT(keys_of(bytes + 'k'), ElementsAre(key_of('k'))) << testing::PrintToString(bytes);
  }
  // An unfinished sequence gives nothing at the end, not even Escape.
  EXPECT_THAT(keys_of("\33[1;"), ElementsAre());
  // A new Esc abandons the sequence begun before it, and the new one is decoded normally.
  EXPECT_THAT(keys_of("\33[1\33[A"), ElementsAre(Key::Up));
  EXPECT_THAT(keys_of("\33\33\r\33"),
              ElementsAre(Key::Escape, Key::Escape, Key::Enter, Key::Escape));
}

TEST(KeyDecoding, CtrlHIsCtrlBackspaceOnlyWhenBackspaceIsSurelyDelete) {
  // Both values of the description name 0x7F here, which leaves \b free to mean Ctrl-Backspace.
  // Where they disagree, or one is missing or different, both codes count as Backspace.
  EXPECT_THAT(keys_of("\x7F\b", {'\x7F', "\x7F", {}}),
              ElementsAre(Key::Backspace, Key::CtrlBackspace));
  const KeyboardDescription doubtful[] = {{'\b', "\b", {}},
                                          {'\b', "\x7F", {}},
                                          {'\x7F', "\b", {}},
                                          {'\x7F', "", {}},
                                          {'#', "\x7F", {}}};
  for (const KeyboardDescription& keyboard : doubtful) {
    EXPECT_THAT(keys_of("\x7F\b", keyboard), ElementsAre(Key::Backspace, Key::Backspace));
  }
}

}  // namespace
}  // namespace orv::test
