#pragma once

#include <QColor>
#include <QImage>

#include "platform/controls/SignalRelay.h"
#include "platform/core/Owner.h"
#include "platform/scene/SceneObject.h"

namespace skirmish {

// Typed handles to the controls of assets/UI/Controls. A handler is a member function of the receiver or a lambda;
// it stops with the receiver.

class Control : public SceneObject {
public:
    Control() = default;
    explicit Control(const SceneObject& object) : SceneObject(object) {}

    /// For a signal that no typed handle covers, such as "accepted()".
    template <class Receiver, class Handler>
    void On(const char* signature, Receiver* receiver, Handler handler) const {
        SignalRelay::Connect(Item(), signature, Bind(receiver, std::move(handler)));
    }
};

/// Anything with a text. Only a MarkupLabel honours colour markup.
class Label : public Control {
public:
    using Control::Control;

    /// The text as it was set, markup included.
    std::string Text() const;
    void SetText(std::string_view text) const;
    void SetColor(const QColor& color) const { Set("color", color); }
};

/// Its text is its caption.
class Button : public Label {
public:
    using Label::Label;

    template <class Receiver, class Handler>
    void OnClick(Receiver* receiver, Handler handler) const {
        On("clicked()", receiver, std::move(handler));
    }
};

/// A Toggle or a Tab.
class Toggle : public Label {
public:
    using Label::Label;

    bool IsOn() const { return Get("checked").toBool(); }
    void SetOn(bool on) const { Set("checked", on); }

    /// The handler takes the new value, and hears of SetOn too.
    template <class Receiver, class Handler>
    void OnChange(Receiver* receiver, Handler handler) const {
        On("checkedChanged()", receiver,
           [self = *this, call = Bind(receiver, std::move(handler))] { call(self.IsOn()); });
    }
};

class InputField : public Label {
public:
    using Label::Label;

    /// The handler takes the new text, and hears of SetText too.
    template <class Receiver, class Handler>
    void OnChange(Receiver* receiver, Handler handler) const {
        On("textChanged()", receiver, [self = *this, call = Bind(receiver, std::move(handler))] { call(self.Text()); });
    }

    /// The Enter key.
    template <class Receiver, class Handler>
    void OnSubmit(Receiver* receiver, Handler handler) const {
        On("accepted()", receiver, std::move(handler));
    }
};

class Bar : public Control {
public:
    using Control::Control;

    float Fill() const { return Get("fill").toFloat(); }
    /// Clamped to 0..1; what is not a number counts as 0.
    void SetFill(float fill) const;
    /// Empty when the maximum is not positive.
    void SetFill(float value, float maximum) const { SetFill(maximum > 0 ? value / maximum : 0); }
};

class Picture : public Control {
public:
    using Control::Control;

    std::string Path() const { return Get("path").toString().toStdString(); }
    /// A packaged picture; the empty path shows nothing.
    void SetPath(std::string_view packagePath) const;
    /// A picture made or fetched at run time; a null one shows nothing.
    void SetImage(const QImage& image) const;
};

}  // namespace skirmish
