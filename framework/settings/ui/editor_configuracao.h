#pragma once

#include <QString>

class QWidget;

namespace framework {

// A configuration editor that the settings centre can host: the same dialog the menu opens
// on its own, whose body panel the centre lifts into one of its pages and whose save the
// centre drives.
class IEditorConfiguracao {
public:
    virtual ~IEditorConfiguracao() = default;

    // The editor's body panel (every field, without the dialog's own buttons).
    virtual QWidget* CorpoEditor() = 0;
    // The signature of the edited data: for each data field of the editor's main data set,
    // in field order, the length of its text in characters, ":" and the text ("AB" and an
    // empty field give "2:AB0:"). Compared with a baseline to find pending changes.
    virtual QString AssinaturaDados() const = 0;
    // Saves the section as the editor's own confirm button does (validation, messages and
    // all); true when the save was confirmed.
    virtual bool GravarConfiguracao() = 0;
    // Drops pending changes and shows the stored data again.
    virtual void DescartarAlteracoes() = 0;
};

}  // namespace framework
