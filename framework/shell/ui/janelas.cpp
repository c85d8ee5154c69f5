/*
 * Applies the tab limit and finds open windows, both by way of JanelaPrincipal, and frees objects
 * held by combo items. Without a main window the limit is not reached and the search gives null.
 */
#include "framework/shell/ui/janelas.h"

#include "framework/messages/core/mensagem_control.h"

#include <QComboBox>

namespace framework {

bool LimiteAbasAtingido() {
    TfrmPrincipalAbas* principal = JanelaPrincipal();
    // The call with a list picks the overload that judges class names, so this does not recurse.
    return principal && LimiteAbasAtingido(principal->ClassesAbas());
}

void AvisarLimiteAbas() {
    TMensagemControl::ShowCaixa(MensagemLimiteAbas(), kTituloLimiteAbas, MB_ICONINFORMATION);
}

void VerificarLimiteAbas() {
    if (LimiteAbasAtingido()) {
        AvisarLimiteAbas();
        throw EAbort();
    }
}

QWidget* LocalizarJanelaAberta(const QString& nomeClasse) {
    TfrmPrincipalAbas* principal = JanelaPrincipal();
    if (!principal) {
        return nullptr;
    }
    for (QWidget* w : principal->Abas()) {
        if (TfrmPrincipalAbas::NomeClasse(w).compare(nomeClasse, Qt::CaseInsensitive) == 0) {
            return w;
        }
    }
    return nullptr;
}

void LiberarItensCombo(QComboBox* combo) {
    if (!combo) {
        return;
    }
    for (int i = combo->count() - 1; i >= 0; --i) {
        const QVariant dado = combo->itemData(i);
        // Items with other data, such as a plain number, are not deleted but still go with the
        // clear.
        if (dado.canConvert<QObject*>()) {
            delete dado.value<QObject*>();
        }
    }
    combo->clear();
}

}  // namespace framework
