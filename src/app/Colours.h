// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRgb>

#include <array>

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
inline constexpr QRgb clNavy = qRgb(0x00, 0x00, 0x80);
// The frame that marks where a dragged tile would land: on the cells' white,
// which it replaces the selection colours with, under every palette.
inline constexpr QRgb DropMarkColour = clNavy;

// The sixteen basic colours, in the order the font dialog lists them.
inline constexpr std::array<QRgb, 16> BasicColours = {
    qRgb(0x00, 0x00, 0x00),  // black
    qRgb(0x80, 0x00, 0x00),  // maroon
    qRgb(0x00, 0x80, 0x00),  // green
    qRgb(0x80, 0x80, 0x00),  // olive
    qRgb(0x00, 0x00, 0x80),  // navy
    qRgb(0x80, 0x00, 0x80),  // purple
    qRgb(0x00, 0x80, 0x80),  // teal
    qRgb(0x80, 0x80, 0x80),  // gray
    qRgb(0xC0, 0xC0, 0xC0),  // silver
    qRgb(0xFF, 0x00, 0x00),  // red
    qRgb(0x00, 0xFF, 0x00),  // lime
    qRgb(0xFF, 0xFF, 0x00),  // yellow
    qRgb(0x00, 0x00, 0xFF),  // blue
    qRgb(0xFF, 0x00, 0xFF),  // fuchsia
    qRgb(0x00, 0xFF, 0xFF),  // aqua
    qRgb(0xFF, 0xFF, 0xFF),  // white
};
