// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Form1, the program's main window: the three code boxes with their slot
// swatches, the preview, the tab strip with one slider panel per slot, and
// the name plate, under its menu bar; below them a strip of contrast
// readouts. It creates the controls, hands them to the slot editor, feeds
// the page model from the editor's output and switches the panels. It
// computes no colour: the editor does, and the views listen to the page
// model.

#include "mainwin/slot_commands.h"
#include "sheet/answers.h"
#include "slots/slot_editor.h"
#include "slots/slot_window.h"

#include <QMainWindow>

#include <array>

class QLineEdit;
class QSessionManager;
class QPlainTextEdit;
class ColorHistory;
class ContrastStrip;
class FileCommands;
class Menus;
class NamePlate;
class PageModel;
class SlotPanel;
class VisionPreview;

namespace platform {
class Shape;
class TabStrip;
class TextBox;
} // namespace platform

class Form1 : public QMainWindow, public SlotCommands, private tinctor::SlotWindow {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // The editor's state between events, which the window's tests check
    // against its controls.
    const tinctor::SlotEditor& editor() const { return m_editor; }

    int commandSlot() const override;
    void applySlotColor(int slot, tinctor::Color color) override;
    void showSlotMessage(int slot, const QString& message) override;

    // Opens a style sheet or a web page, as File > Open does, read with
    // these options.
    bool openSheet(const QString& path, const tinctor::SheetOptions& options);
    // Closes with no question and nothing saved: the program is asked to
    // end from outside.
    void closeWithoutAsking();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createCodeBoxes(QWidget* client);
    void createPreview(QWidget* client);
    void createPanels(QWidget* client);
    void connectEditor();
    void Form_Load();
    void TabStrip1_Click(int index);
    void centreOnScreen();
    void answerSessionEnd(QSessionManager& manager);
    void paintCodeBox(int slot);
    void showLinkNotice(const QString& notice);

    // What the slot editor reads and writes.
    int sliderValue(int slot, tinctor::Component c) const override;
    void setSliderValue(int slot, tinctor::Component c, int value) override;
    void setValueText(int slot, tinctor::Component c, const std::string& text) override;
    std::string codeText(int slot) const override;
    void setCodeText(int slot, const std::string& text) override;
    void showCodeState(int slot, tinctor::CodeState state) override;
    void setComponentSwatch(int slot, tinctor::Component c, tinctor::Color color) override;
    void slotColorShown(int slot, tinctor::Color color) override;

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
    PageModel* m_page = nullptr;
    ColorHistory* m_history = nullptr;
    FileCommands* m_file = nullptr;

    tinctor::SlotEditor m_editor{*this};
    int CurTab = 1;
    // What the editor last said of each code box; indexed by slot.
    std::array<tinctor::CodeState, 4> m_codeState{};
    // The close is decided already: no question before it.
    bool m_closeDecided = false;
    // What the open document says about its links, for the link code box's
    // tooltip and the status line; empty for nothing.
    QString m_linkNotice;
};
