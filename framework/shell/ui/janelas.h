#pragma once

#include "framework/shell/ui/frm_principal_abas.h"

#include <QDialog>
#include <QString>
#include <memory>

class QComboBox;

namespace framework {

// True when the main window holds kLimiteAbas work tabs or more; false without a main
// window.
bool LimiteAbasAtingido();
// The information box "Limite de abas abertas".
void AvisarLimiteAbas();
// Warns and then aborts the caller's command silently (EAbort) when the limit is reached.
void VerificarLimiteAbas();

// The open tab whose class name (without namespace) equals the name, compared without
// regard to case; null when none or without a main window.
QWidget* LocalizarJanelaAberta(const QString& nomeClasse);
template <class T>
T* LocalizarJanelaAberta() {
    QString nome = QString::fromLatin1(T::staticMetaObject.className());
    nome = nome.mid(nome.lastIndexOf(QLatin1String("::")) + (nome.contains(':') ? 2 : 0));
    return qobject_cast<T*>(LocalizarJanelaAberta(nome));
}

// Shows a new window of the class modally and frees it; the answer is its modal result.
template <class T>
int MostrarFormModal() {
    auto janela = std::make_unique<T>(nullptr);
    return janela->exec();
}

// The open tab of the class, brought to the front; otherwise, within the tab limit, a new
// one owned by the main window. Either way the window is shown and returned.
template <class T>
T* MostrarJanelaUnica() {
    if (T* aberta = LocalizarJanelaAberta<T>()) {
        if (auto* principal = JanelaPrincipal()) {
            principal->AtivarAba(aberta);
        }
        aberta->show();
        return aberta;
    }
    VerificarLimiteAbas();
    TfrmPrincipalAbas* principal = JanelaPrincipal();
    auto* janela = new T(principal);
    if (principal) {
        principal->AdicionarAba(janela);
    } else {
        janela->setAttribute(Qt::WA_DeleteOnClose);
        janela->show();
    }
    return janela;
}

// Frees the objects carried by the items (QObject pointers in the item data), last first,
// and clears the items.
void LiberarItensCombo(QComboBox* combo);

}  // namespace framework
