#pragma once

// Form1, the program's main window: the three code boxes with their slot
// swatches, the preview, the tab strip with one slider panel per slot, and
// the name plate, under its menu bar; below them a strip of contrast
// readouts. It creates the controls, hands them to the slot editor
// and switches the panels; the colour logic is all in the editor.

#include "editor/slot_editor.h"
#include "editor/slot_window.h"

#include <QMainWindow>

#include <array>

class QLineEdit;
class QPlainTextEdit;
class ContrastStrip;
class Menus;
class NamePlate;
class ReadableCommand;
class SlotPanel;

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
    // the one door through which such changes come.
    void applySlotColor(int slot, tinctor::Color color);

    ContrastStrip* contrastStrip() const { return m_contrast; }
    ReadableCommand* readableCommand() const { return m_readable; }

    // What the slot editor reads and writes.
    int sliderValue(int slot, tinctor::Component c) const override;
    void setSliderValue(int slot, tinctor::Component c, int value) override;
    void setValueText(int slot, tinctor::Component c, const std::string& text) override;
    std::string codeText(int slot) const override;
    void setCodeText(int slot, const std::string& text) override;
    void showCodeState(int slot, tinctor::CodeState state) override;
    void setComponentSwatch(int slot, tinctor::Component c, tinctor::Color color) override;
    void setSlotSwatch(int slot, tinctor::Color color) override;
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
    ReadableCommand* m_readable = nullptr;

    tinctor::SlotEditor m_editor{*this};
    int CurTab = 1;
};
