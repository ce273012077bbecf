// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "mainwin/color_history.h"

#include "mainwin/page_model.h"
#include "platform/slider.h"
#include "platform/text_box.h"
#include "slots/slot_editor.h"
#include "words/window_words.h"

#include <QApplication>
#include <QMouseEvent>
#include <QUndoCommand>

#include <algorithm>
#include <utility>

using tinctor::Color;

namespace {

// Steps of one run of key presses or wheel turns share this id, so that
// the stack offers each new one to the step before it.
constexpr int kRunStepId = 1;

// One finished change of one slot, from one colour to another. Its text
// names the slot, so that the menu reads "Undo Link Color".
class SlotColorStep : public QUndoCommand {
public:
    SlotColorStep(ColorHistory& history, int slot, Color before, Color after, int run)
        : QUndoCommand(QString::fromStdString(words::slotName(slot) + " Color")), m_history(history),
          m_slot(slot), m_before(before), m_after(after), m_run(run)
    {}

    int id() const override { return m_run ? kRunStepId : -1; }

    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const SlotColorStep*>(other);
        if (next->m_run != m_run || next->m_slot != m_slot)
            return false;
        m_after = next->m_after;
        // A run that came back where it started leaves no step behind.
        setObsolete(m_after == m_before);
        return true;
    }

    void undo() override { m_history.restore(m_slot, m_before); }

    void redo() override
    {
        // The stack redoes a step as it takes it; the slot is already there.
        if (m_pushed)
            m_history.restore(m_slot, m_after);
        m_pushed = true;
    }

private:
    ColorHistory& m_history;
    int m_slot;
    Color m_before;
    Color m_after;
    int m_run; // 0 for a step that never merges
    bool m_pushed = false;
};

} // namespace

ColorHistory::ColorHistory(PageModel& page, tinctor::SlotEditor& editor, QObject* parent)
    : QObject(parent), m_page(page), m_editor(editor)
{
    for (int k = 0; k < page.pageCount(); ++k)
        addStack();
    pageShown(page.page());
    connect(&page, &PageModel::pageShown, this, &ColorHistory::pageShown);
    connect(&page, &PageModel::pageAdded, this, &ColorHistory::addStack);
    connect(&page, &PageModel::pageRemoved, this, [this](int index) {
        QUndoStack* gone = m_stacks[std::size_t(index)];
        m_group.removeStack(gone);
        m_stacks.erase(m_stacks.begin() + index);
        // It may be undoing the step that removed its page.
        gone->deleteLater();
    });
    connect(&page, &PageModel::pagesReplaced, this, [this] {
        // Out of the list before they go: leaving the group tells listeners
        // that ask this history whether it is clean.
        for (QUndoStack* stack : std::exchange(m_stacks, {})) {
            m_group.removeStack(stack);
            delete stack;
        }
        for (int k = 0; k < m_page.pageCount(); ++k)
            addStack();
    });
    connect(qApp, &QApplication::focusChanged, this, &ColorHistory::endRun);
}

QUndoStack& ColorHistory::stack()
{
    return stackOf(m_page.shownPage());
}

QUndoStack& ColorHistory::stackOf(int page)
{
    return *m_stacks[std::size_t(page)];
}

bool ColorHistory::isClean() const
{
    return std::all_of(m_stacks.begin(), m_stacks.end(),
                       [](const QUndoStack* stack) { return stack->isClean(); });
}

void ColorHistory::setClean()
{
    for (QUndoStack* stack : m_stacks)
        stack->setClean();
}

void ColorHistory::addStack()
{
    auto* stack = new QUndoStack(this);
    stack->setUndoLimit(kStepLimit);
    m_group.addStack(stack);
    m_stacks.push_back(stack);
}

// Another page shown is where the next change starts from, in its history.
void ColorHistory::pageShown(const tinctor::Page& shown)
{
    endRun();
    for (int slot = tinctor::kFirstSlot; slot <= tinctor::kLastSlot; ++slot)
        m_recorded[std::size_t(slot)] = shown.slot(slot);
    m_group.setActiveStack(&stack());
}

void ColorHistory::watch(int slot, const std::array<platform::Slider*, 3>& sliders, platform::TextBox* code)
{
    for (platform::Slider* slider : sliders)
        watchSlider(slot, slider);
    // A user's edit comes before the change it makes, which the editor
    // handles first; the step is taken once the sliders have moved.
    connect(code, &QLineEdit::textEdited, this, [this, slot] { m_editedSlot = slot; });
    connect(code, &platform::TextBox::Change, this, [this, slot] {
        if (m_editedSlot != slot)
            return;
        m_editedSlot = 0;
        record(slot);
    });
}

void ColorHistory::watchSlider(int slot, platform::Slider* slider)
{
    slider->setProperty("slot", slot);
    slider->installEventFilter(this);
    connect(slider, &platform::Slider::Scroll, this, [this, slot, slider] { sliderStepped(slot, slider); });
}

bool ColorHistory::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Whatever the press does, a drag, a jump or a held page step, the
        // slider's move is one step, taken at release.
        endRun();
        m_held = watched;
        break;
    case QEvent::MouseButtonRelease:
        if (m_held == watched) {
            m_held = nullptr;
            record(watched->property("slot").toInt());
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ColorHistory::sliderStepped(int slot, const QObject* slider)
{
    if (slider == m_held)
        return;
    if (slider != m_runSlider) {
        endRun();
        m_runSlider = slider;
    }
    push(slot, m_run);
}

void ColorHistory::record(int slot)
{
    endRun();
    if (tinctor::isSlot(slot))
        push(slot, 0);
}

void ColorHistory::push(int slot, int run)
{
    const Color now = m_page.slotColor(slot);
    Color& recorded = m_recorded[std::size_t(slot)];
    if (now == recorded)
        return;
    stack().push(new SlotColorStep(*this, slot, recorded, now, run));
    recorded = now;
    m_page.markSlotKnown(slot);
}

void ColorHistory::restore(int slot, Color color)
{
    endRun();
    m_editor.setSlotColor(slot, color);
    m_recorded[std::size_t(slot)] = color;
}

void ColorHistory::endRun()
{
    m_runSlider = nullptr;
    ++m_run;
}
