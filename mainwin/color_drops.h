// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Colours dragged into the main window and out of it. A colour dropped on
// a slot's code box, its swatch or its slider panel sets that slot as a
// command does, one step to undo; on the code box it replaces the code, it
// is never inserted as text. A slot's swatch dragged out carries its colour
// as "#rrggbb" text and as a colour. What a drop holds is read as a colour
// (application/x-color) or as text in any CSS colour form; anything else
// is refused and changes nothing. Dropped files are not handled here.

#include "color/color.h"

#include <optional>

class PageModel;
class QMimeData;
class QWidget;
class SlotCommands;
class SlotPanel;

// The opaque colour a drop carries: its colour data, else its text read as
// CSS; nothing for anything else.
std::optional<tinctor::Color> droppedColor(const QMimeData& data);

// A colour as a drag carries it out: "#rrggbb" and the colour itself.
QMimeData* colorDragData(tinctor::Color color);

// Makes the slot's code box, swatch and panel take colour drops, and its
// swatch a drag source of the slot's colour as the page holds it.
void wireColorDrags(SlotCommands& commands, const PageModel& page, int slot, QWidget* codeBox,
                    QWidget* swatch, SlotPanel* panel);
