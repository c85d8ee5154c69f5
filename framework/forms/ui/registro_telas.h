#pragma once

// The usual screen factories of the command registry: a module that registers its list, report
// or single windows includes this header (the registry itself sits below the forms).
#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/janelas.h"
#include "framework/shell/ui/registro_comandos.h"

namespace framework {

template <class T>
void TRegistroComandos::RegistrarTelaLista(const QString& classe) {
    RegistrarTelaLista(classe, [](QWidget* owner, const QString& chave) {
        TfrmBasicaManutencao::AbrirPeloMenu<T>(owner, chave);
    });
}

template <class T>
void TRegistroComandos::RegistrarTelaRelatorio(const QString& classe) {
    RegistrarTelaRelatorio(classe, [](QWidget* owner, const QString& chave) {
        TfrmBasicaRelatorioAba::AbrirPeloMenu<T>(owner, UsuarioSessao(), chave);
    });
}

template <class T>
void TRegistroComandos::RegistrarJanelaUnica(const QString& classe) {
    RegistrarJanelaUnica(classe, [](QWidget*, const QString&) { MostrarJanelaUnica<T>(); });
}

}  // namespace framework
