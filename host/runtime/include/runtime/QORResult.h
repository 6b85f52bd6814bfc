#pragma once

#include <cstdint>

/// What an operation answers. A question answers `Ok` for yes and `False` for no, so a result never converts to bool.
enum class QORResult : std::uint32_t {
    Ok = 0,
    False = 1,
    NotImplemented = 0x80004001,
    Fail = 0x80004005,
    InvalidArgument = 0x80070057,
};

constexpr bool Failed(QORResult result) { return (static_cast<std::uint32_t>(result) & 0x80000000U) != 0; }
constexpr bool Succeeded(QORResult result) { return !Failed(result); }

constexpr QORResult OkOrFail(bool done) { return done ? QORResult::Ok : QORResult::Fail; }
constexpr QORResult OkOrFalse(bool yes) { return yes ? QORResult::Ok : QORResult::False; }
