// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Form1, the program's main window: the three code boxes with their slot
// swatches, the preview, the tab strip with one slider panel per slot, and
// the name plate, under its menu bar; below them a strip of contrast
// readouts. It creates the controls, hands them to the slot editor
// and switches the panels; the colour logic is all in the editor.

#include "editor/color_vision.h"
#include "editor/slot_editor.h"
#include "editor/slot_window.h"

#include <QMainWindow>

#include <array>

class QLineEdit;
class QPlainTextEdit;
class ColorHistory;
class ColorVisionMenu;
class ContrastStrip;
class Menus;
class NamePlate;
class ReadableCommand;
class SlotPanel;
class VisionPreview;

namespace platform {
class Shape;
class TabStrip;
class TextBox;
} // namespace platform

class Form1 : public QMainWindow, public tinctor::SlotWindow {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    const tinctor::SlotEditor& editor() const { return m_editor; }
    int currentTab() const { return CurTab; }
    NamePlate* namePlate() const { return Frame2; }
    Menus& menus() { return *m_menus; }

    // The slot a command of the menus acts on: that of the code box with
    // the keyboard focus, otherwise that of the panel shown.
    int commandSlot() const;

    // Gives a slot a colour by a command (a paste, a pick, a suggestion):
    // the one door through which such changes come. Each is one step to
    // undo.
    void applySlotColor(int slot, tinctor::Color color);

    // A short message about a command on a slot, such as a refused paste,
    // shown for a few seconds in a balloon under the slot's code box.
    void showSlotMessage(int slot, const QString& message);

    // The colour of slot 1, 2 or 3, as its sliders stand.
    tinctor::Color slotColor(int slot) const;
    platform::TextBox* codeBox(int slot) const { return txtCode[std::size_t(slot)]; }
    SlotPanel* panel(int slot) const { return Frame[std::size_t(slot)]; }

    ContrastStrip* contrastStrip() const { return m_contrast; }
    ReadableCommand* readableCommand() const { return m_readable; }

    // Whose eyes the preview and the contrast strip show the page through;
    // the menu's visionChanged signal tells of each change.
    tinctor::Vision vision() const;
    ColorVisionMenu* colorVision() const { return m_vision; }

    // What the slot editor reads and writes.
    int sliderValue(int slot, tinctor::Component c) const override;
    void setSliderValue(int slot, tinctor::Component c, int value) override;
    void setValueText(int slot, tinctor::Component c, const std::string& text) override;
    std::string codeText(int slot) const override;
    void setCodeText(int slot, const std::string& text) override;
    void showCodeState(int slot, tinctor::CodeState state) override;
    void setComponentSwatch(int slot, tinctor::Component c, tinctor::Color color) override;
    void slotColorShown(int slot, tinctor::Color color) override;
    void setSampleBackColor(tinctor::Color color) override;
    void setTextSampleForeColor(tinctor::Color color) override;
    void setLinkSampleForeColor(tinctor::Color color) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createCodeBoxes(QWidget* client);
    void createPreview(QWidget* client);
    void createPanels(QWidget* client);
    void connectEditor();
    void Form_Load();
    void TabStrip1_Click(int index);
    void centreOnScreen();

    // Control arrays are indexed by slot, 1 to 3; element 0 is unused.
    std::array<platform::TextBox*, 4> txtCode{};
    std::array<platform::Shape*, 4> slotSwatch{}; // sp_bg, sp_Text, sp_Link
    std::array<SlotPanel*, 4> Frame{};
    QLineEdit* txt_LinkTest = nullptr;
    QPlainTextEdit* txt_TextTest = nullptr;
    platform::TabStrip* TabStrip1 = nullptr;
    NamePlate* Frame2 = nullptr;
    ContrastStrip* m_contrast = nullptr;
    Menus* m_menus = nullptr;
    VisionPreview* m_preview = nullptr;
    ColorVisionMenu* m_vision = nullptr;
    ColorHistory* m_history = nullptr;
    ReadableCommand* m_readable = nullptr;

    tinctor::SlotEditor m_editor{*this};
    int CurTab = 1;
};
