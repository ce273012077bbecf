// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// "Readable Colors": for one slot of the page, the nearest darker and
// lighter colours of the same hue that meet a target of contrast (AA or
// AAA) against the other two slots, and a picture of where such colours
// lie. It follows every colour it is handed, and keeps working on its slot
// until it is asked to work on another. It changes no colour itself: it
// asks for one through applyColor, and the main window decides. Answers
// are for typical vision, as WCAG's ratios are, unless "For every reader"
// asks for colours that pass under every colour vision. Where the link has
// no answer of its own, because the text sits too near the middle, it
// offers the text a step away from the background together with a link
// that then passes (readable_joint.h); for typical vision only.

#include "color/page.h"
#include "color/readable.h"
#include "color/readable_joint.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class ReadablePlane;

class ReadableWindow : public QDialog {
    Q_OBJECT

public:
    // Works on `slot` (1 background, 2 text, 3 link) of the page.
    ReadableWindow(const tinctor::Page& page, int slot, QWidget* parent = nullptr);

    // Turns to another slot.
    void setSlot(int slot);
    int slot() const { return m_slot; }

    // The page's colours, one slot at a time, as the main window shows them.
    void setSlotColor(int slot, tinctor::Color color);

    // Whether the main window shows the page through a colour-vision
    // simulation; the note says when the answers are for typical vision.
    void setSimulationNote(bool on);

    // "For every reader": answers, picture and lines under every vision.
    void setForEveryReader(bool on);
    bool forEveryReader() const;

    ReadablePlane* plane() const { return m_plane; }

Q_SIGNALS:
    void applyColor(int slot, tinctor::Color color);
    // The user turned "For every reader" on or off.
    void forEveryReaderChanged(bool on);

private:
    // Coalesces the several colour changes of one event into one refresh.
    void scheduleRefresh();
    void refresh();
    void showAnswer(QPushButton* button, const QString& side, const tinctor::ReadableAnswer& answer);
    void showJointAnswer();
    tinctor::ReadableTarget target() const;
    tinctor::Readers readers() const;
    void showSimulationNote();

    tinctor::Page m_page;
    int m_slot;
    double m_hue = 0;
    // The last colour the picture gave the slot: while the slot holds it,
    // the picture keeps its hue, which rounding to 8 bits (or a grey) would
    // otherwise jolt under the pointer.
    std::optional<tinctor::Color> m_picked;
    bool m_refreshPending = false;
    tinctor::ReadableSuggestion m_suggestion;
    // The text and link offered together, while the link alone has none.
    std::optional<tinctor::JointAnswer> m_jointAnswer;

    QLabel* m_title;
    QLabel* m_ratios;
    QRadioButton* m_aa;
    QRadioButton* m_aaa;
    QCheckBox* m_everyReader;
    bool m_simulationOn = false;
    ReadablePlane* m_plane;
    QPushButton* m_darker;
    QPushButton* m_lighter;
    QPushButton* m_joint;
    QLabel* m_passes;
    QLabel* m_simulation;
};
