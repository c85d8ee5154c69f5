#pragma once
// The list window of a registration with an address, edited in its tab through an edit
// session of its own (suppliers, carriers): the sessions from a factory that tests may
// replace, the tab opened with the postal-code lookup over a component of its own, and the
// window opened from the menu or from a selector under the registration's menu item.

#include "framework/startup/store/dtm_conn.h"
#include "registrations/suppliers/core/consulta_endereco_fornecedor.h"
#include "registrations/suppliers/core/servicos_endereco_fornecedor.h"
#include "registrations/suppliers/ui/lista_cadastro_sessao.h"

#include <functional>
#include <memory>

namespace registrations {

// TJanela: the window class, with its menu item kMenu.
template <class TJanela, class TSessao, class TEditor>
class TfrmListaCadastroEndereco : public TfrmListaCadastroSessao<TSessao, TEditor> {
public:
    using TfrmListaCadastroSessao<TSessao, TEditor>::TfrmListaCadastroSessao;

    // The sessions of the tabs and deletions (tests replace them to meet faults).
    using TFabricaSessao = std::function<std::unique_ptr<TSessao>()>;
    static void DefinirFabricaSessao(TFabricaSessao Fabrica) {
        FabricaSessao() = std::move(Fabrica);
    }

    static TJanela* AbrirPeloMenu(QWidget* AOwner) {
        return framework::TfrmBasicaManutencao::AbrirPeloMenu<TJanela>(AOwner, TJanela::kMenu);
    }
    // Opens the list (or reuses an open one without a tab or a pending deletion) and in it
    // the edit tab of the code (0: a new registration); needs the right on the menu item
    // with insert (code 0) or edit. The window, or null when nothing opened.
    static TJanela* AbrirPeloSeletor(QWidget* Janela, int Codigo) {
        return TfrmListaCadastroSessao<TSessao, TEditor>::template AbrirPeloSeletorDe<TJanela>(
            Janela, Codigo, TJanela::kMenu);
    }

protected:
    std::unique_ptr<TSessao> NovaSessao() const override {
        if (FabricaSessao())
            return FabricaSessao()();
        return std::make_unique<TSessao>(framework::kDefinicaoConexao);
    }
    void AbrirEditor(TEditor& Editor, int Codigo) override {
        auto servico = NovoServicoCEP();
        auto consulta = std::make_unique<TConsultaCEPEnderecoFx>(*servico);
        Editor.Abrir(NovaSessao(), Codigo, std::move(consulta), std::move(servico));
    }

private:
    static TFabricaSessao& FabricaSessao() {
        static TFabricaSessao fabrica;
        return fabrica;
    }
};

}  // namespace registrations
