#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "framework/session/store/usuario.h"

#include <QApplication>

namespace products {

// Opens the preview tab of the class on one document for the logged-in user under the menu
// item, in front of the active window.
template <class TAba>
TAba* ExibirPreviaDocumento(const QString& Menu, int Codigo) {
    return framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TAba>(
        QApplication::activeWindow(), framework::UsuarioSessao(), Menu,
        [Codigo](TAba& Aba) { Aba.DefinirCodigo(Codigo); });
}

}  // namespace products
