// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRgb>

// The program's named colours, under the classic desktop colour names, with
// the RGB values used for them. The .ui forms carry these same values as literal
// colours (teal window, white cells, red tiles, blue score boxes, silver
// captions); C++ code and tests take them from here.
inline constexpr QRgb clTeal = qRgb(0x00, 0x80, 0x80);
inline constexpr QRgb clBtnFace = qRgb(0xF0, 0xF0, 0xF0);
inline constexpr QRgb clBtnHighlight = qRgb(0xFF, 0xFF, 0xFF);
inline constexpr QRgb clWindowText = qRgb(0x00, 0x00, 0x00);
inline constexpr QRgb clBackground = qRgb(0x3A, 0x6E, 0xA5);  // the classic desktop blue, so black text reads on it
inline constexpr QRgb clSilver = qRgb(0xC0, 0xC0, 0xC0);
inline constexpr QRgb clRed = qRgb(0xFF, 0x00, 0x00);
inline constexpr QRgb clGreen = qRgb(0x00, 0x80, 0x00);
inline constexpr QRgb clBlack = qRgb(0x00, 0x00, 0x00);

