// The ships, one row each, and everything per ship is made from these rows: the shop's saved flags
// and upgrade tracks with their keys ("Cur7BuyIntSave", "cur7FRSave", ...), the shop's routines
// ("BuyCursor7", "UseCursor7", "Cur7FR", "Cur7HT"), its pages, the skins of the ship behaviours
// (Skin1 ...), the glow's tones and the pictures ("cursor7"). A new ship is one row here.
//
// A row: M(A, number, OWNED or FOR_SALE, price, glow tone 0xRRGGBB, drawing of its picture).
// The ship OWNED from the start is the one in use at the start and has no buy flag; A is passed
// through to M unchanged (a table's row macro, say).
#pragma once

// clang-format off
#define ARENA_SHIPS(M, A)                             \
  M(A, 1,  OWNED,    0,       0xcfe0ff, Cursor1)      \
  M(A, 2,  FOR_SALE, 1000,    0x3ef2ff, Cursor2)      \
  M(A, 3,  FOR_SALE, 5000,    0x8dff4a, Cursor3)      \
  M(A, 4,  FOR_SALE, 10000,   0xff9a2e, Cursor4)      \
  M(A, 5,  FOR_SALE, 20000,   0xff3fb8, Cursor5)      \
  M(A, 6,  FOR_SALE, 50000,   0x4f86ff, Cursor6)      \
  M(A, 7,  FOR_SALE, 100000,  0xff3350, Cursor7)      \
  M(A, 8,  FOR_SALE, 200000,  0x22e6c4, Cursor8)      \
  M(A, 9,  FOR_SALE, 500000,  0xa66bff, Cursor9)      \
  M(A, 10, FOR_SALE, 1000000, 0xffd34d, Cursor10)      \
  /* a new ship: one row above this line */
// clang-format on

// The parts of a row that depend on whether the ship is sold: `ARENA_SHIP_IF_SOLD(kind, ...)` keeps
// its tokens for a ship FOR_SALE only; the use flag a ship starts with (in use, or never chosen).
#define ARENA_SHIP_IF_SOLD(kind, ...) ARENA_SHIP_IF_SOLD_##kind(__VA_ARGS__)
#define ARENA_SHIP_IF_SOLD_OWNED(...)
#define ARENA_SHIP_IF_SOLD_FOR_SALE(...) __VA_ARGS__
#define ARENA_SHIP_START_USE(kind) ARENA_SHIP_START_USE_##kind
#define ARENA_SHIP_START_USE_OWNED 2
#define ARENA_SHIP_START_USE_FOR_SALE 0

// One element per ship, for a list: `{ARENA_SHIPS(ARENA_SHIP_NUMBER, _)}` is {1, 2, ...}.
#define ARENA_SHIP_NUMBER(A, n, kind, price, tone, art) n,

// In a ship behaviour's class: the skins Skin1, Skin2, ... (PictureId, include <array> and
// platform/Assets.h), one per ship, and Skins(), their addresses in ship order.
#define ARENA_SHIP_SKIN_FIELD(A, n, kind, price, tone, art) PictureId Skin##n = 0;
#define ARENA_SHIP_SKIN_ADDRESS(A, n, kind, price, tone, art) &Skin##n,
#define ARENA_SHIP_SKINS                \
  ARENA_SHIPS(ARENA_SHIP_SKIN_FIELD, _) \
  auto Skins() { return std::to_array<PictureId*>({ARENA_SHIPS(ARENA_SHIP_SKIN_ADDRESS, _)}); }
