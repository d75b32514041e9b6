/*
 * Edits a UTF-8 string by whole characters and mirrors it into a label, a placeholder and a caret.
 * Typed text and SetText share OnTextInput, which filters and limits it; edits then pass through
 * Changed, which restarts the blink and calls onChange. The linked objects are updated only in
 * OnLayout.
 */
#include "engine/gui/TextField.h"

#include <cmath>

#include "engine/gui/Label.h"
#include "engine/gui/Layout.h"
#include "engine/host/Time.h"
#include "engine/scene/Object.h"

namespace engine::gui {
namespace {

bool StartsCharacter(char c) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx; any other byte starts a
    // character.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

size_t CountCharacters(std::string_view s) {
    size_t n = 0;
    for (char c : s) n += StartsCharacter(c);
    return n;
}

}  // namespace

size_t TextField::Length() const {
    return CountCharacters(text_);
}

void TextField::SetText(std::string_view text) {
    text_.clear();
    OnTextInput(text);
}

void TextField::OnTextInput(std::string_view utf8) {
    const size_t before = text_.size();
    size_t count = Length();
    for (size_t i = 0; i < utf8.size();) {
        size_t end = i + 1;
        while (end < utf8.size() && !StartsCharacter(utf8[end])) ++end;
        const std::string_view ch = utf8.substr(i, end - i);
        i = end;
        if (static_cast<unsigned char>(ch[0]) < 0x20 || ch[0] == 0x7f) continue;  // control characters
        // The limit counts characters, not bytes, and 0 means no limit. Once it is reached, the
        // rest of the input is dropped.
        if (maxLength > 0 && count >= maxLength) break;
        text_.append(ch);
        ++count;
    }
    if (text_.size() != before) Changed();
}

void TextField::OnKey(Key key) {
    if (key == Key::Backspace && !text_.empty()) {
        // Steps back over continuation bytes to the character's first byte: for "é" (C3 A9) it
        // moves from A9 to C3, and both are erased.
        size_t cut = text_.size() - 1;
        while (cut > 0 && !StartsCharacter(text_[cut])) --cut;
        text_.erase(cut);
        Changed();
    } else if (key == Key::Return) {
        if (onSubmit) onSubmit(text_);
        if (!submitMethod.empty()) CallByName(target, submitMethod);
        Blur();
    }
}

void TextField::Changed() {
    blinkStart_ = Time::RealTime();
    if (onChange) onChange(text_);
}

void TextField::OnFocusChanged(bool focused) {
    if (focused) blinkStart_ = Time::RealTime();
}

void TextField::OnLayout() {
    Label* shown = label.Get();
    if (shown) {
        if (masked) {
            std::string dots;
            for (size_t i = 0; i < Length(); ++i) dots += "\xE2\x80\xA2";  // "•"
            shown->SetText(dots);
        } else {
            shown->SetText(text_);
        }
    }
    if (Label* p = placeholder.Get()) {
        if (p->Object().ActiveSelf() != text_.empty()) p->Object().SetActive(text_.empty());
    }
    if (Layout* c = caret.Get()) {
        // On for half a second, off for half, from the last keystroke.
        const bool on = Focused() && std::fmod(Time::RealTime() - blinkStart_, 1.0) < 0.5;
        if (c->Object().ActiveSelf() != on) c->Object().SetActive(on);
        if (shown) {
            const engine::Object& lo = shown->Object();
            const Rect field = GetLayout().LocalRect(), text = shown->DrawnRect();
            // Measures the end of the text from the field's left edge, where the caret is
            // anchored. With the label at 0, text.x -90, field.x -100 and a shown width of 40, x
            // is 50.
            const float x = lo.LocalPosition().x + text.x - field.x + shown->ShownExtent().x;
            c->anchorMin.x = c->anchorMax.x = 0;
            c->position.x = Px(x);
        }
    }
}

}  // namespace engine::gui
