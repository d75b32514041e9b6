#pragma once
// A one-line text field: a tap focuses it, typed text goes in at its end, Backspace takes the last
// character off, Return submits it and lets go of the focus.
//
// `label` (a child, aligned left) shows the text, `placeholder` shows while it is empty, and `caret`
// (a child anchored at the field's left edge) blinks after the text while the field has the focus.

#include <functional>
#include <string>
#include <string_view>

#include "engine/gui/Control.h"
#include "engine/gui/Label.h"
#include "engine/gui/Layout.h"

namespace engine::gui {

class TextField : public Control {
public:
    Ref<Label> label;                                  ///< Shows the text (dots when masked).
    Ref<Label> placeholder;                            ///< Shown only while the text is empty.
    Ref<Layout> caret;                                 ///< Blinks after the text while focused.
    size_t maxLength = 0;                              ///< In characters; 0 for no limit.
    bool masked = false;                               ///< Shows a dot for each character (pass phrases).
    std::function<void(const std::string&)> onChange;  ///< After each edit by typing.
    std::function<void(const std::string&)> onSubmit;  ///< On Return.
    Ref<Behaviour> target;                             ///< Receives `submitMethod` by name on Return.
    std::string submitMethod;

    const std::string& Text() const { return text_; }
    /// Replaces the text (cut to maxLength); onChange is not told.
    void SetText(std::string_view text);
    /// Characters (code points) in the text.
    size_t Length() const;

    std::string Method() const override { return submitMethod; }
    Ref<Behaviour> MethodTarget() const override { return target; }
    bool Focusable() const override { return true; }
    void OnTextInput(std::string_view utf8) override;
    void OnKey(Key key) override;
    void OnFocusChanged(bool focused) override;
    void OnLayout() override;

private:
    void Changed();
    double blinkStart_ = 0;
    std::string text_;
};

}  // namespace engine::gui
