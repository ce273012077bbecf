// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The main window's undo history of colours: one step per finished change
// of one slot. A slider drag counts from press to release, however far it
// wanders; a run of key presses or wheel turns on one slider is one step as
// long as nothing else happens in between and the focus stays; a code
// counts once it is complete; a command (paste, pick, suggestion) counts
// as it is applied. It watches the controls it is given from outside, reads
// the colours off the page model and changes nothing while the user works;
// undo and redo set a slot through the editor, and are never recorded
// themselves, nor is the switch to another page of the document. Each page
// of the document keeps a history of its own, in one QUndoGroup whose
// active stack is the shown page's, so that Edit's Undo and Redo follow the
// page shown; a new document starts with every history empty.

#include "color/color.h"

#include <QObject>
#include <QUndoGroup>
#include <QUndoStack>

#include <array>
#include <vector>

class PageModel;

namespace platform {
class Slider;
class TextBox;
} // namespace platform

namespace tinctor {
class SlotEditor;
struct Page;
} // namespace tinctor

class ColorHistory : public QObject {
    Q_OBJECT

public:
    // Starts from the page's present colours, with nothing to undo.
    ColorHistory(PageModel& page, tinctor::SlotEditor& editor, QObject* parent);

    // Watches a slot's three sliders and its code box for finished changes.
    void watch(int slot, const std::array<platform::Slider*, 3>& sliders, platform::TextBox* code);

    // The histories of all pages, Edit's Undo and Redo act on.
    QUndoGroup& group() { return m_group; }
    // The shown page's history, and any page's.
    QUndoStack& stack();
    QUndoStack& stackOf(int page);

    // Whether every page's history stands where it was last marked clean
    // (after a save), and marking it so.
    bool isClean() const;
    void setClean();

    // A change of the slot is over: records it as one step, if the slot's
    // colour now differs from the one last recorded.
    void record(int slot);

    // Sets a slot back or forward to a colour the history holds.
    void restore(int slot, tinctor::Color color);

    // How many steps the history keeps; older ones are forgotten.
    static constexpr int kStepLimit = 1000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchSlider(int slot, platform::Slider* slider);
    void sliderStepped(int slot, const QObject* slider);
    void push(int slot, int run);
    void endRun();
    void addStack();
    void pageShown(const tinctor::Page& shown);

    PageModel& m_page;
    tinctor::SlotEditor& m_editor;
    QUndoGroup m_group;
    std::vector<QUndoStack*> m_stacks; // by page
    // The colour of each slot as the newest step left it; indexed by slot.
    std::array<tinctor::Color, 4> m_recorded{};
    // The slider a mouse button is down on, whose move counts at release.
    const QObject* m_held = nullptr;
    // The slider whose run of key and wheel steps is still open, and the
    // run's number, which steps of one run share.
    const QObject* m_runSlider = nullptr;
    int m_run = 0;
    // The code box the user just edited, whose change follows.
    int m_editedSlot = 0;
};
