#pragma once

#include "registrations/suppliers/store/sessao_fornecedor.h"
#include "registrations/suppliers/ui/frm_fornecedor_cadastro.h"
#include "registrations/suppliers/ui/lista_cadastro_sessao.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace registrations {

// Process-wide version of the supplier list, raised after every save confirmed through the
// list window: supplier selectors reload when it differs from the one they loaded.
std::uint64_t VersaoListaFornecedores();
std::uint64_t IncrementarVersaoListaFornecedores();

inline const QString kMenuFornecedores = QStringLiteral("btnCadFornecedor");

// The state of a supplier's save as the list's deletion reads it.
inline framework::TConfirmacaoCadastro ConfirmacaoDe(const TResultadoGravacaoFornecedor& r) {
    return r.Estado;
}

// "Fornecedores": every supplier with its first phone, searched in memory; new, edit and
// delete through the embedded supplier edit tab and the supplier session.
class TfrmFornecedorManutencao
    : public TfrmListaCadastroSessao<TFornecedorSessaoFireDAC, TfrmFornecedorCadastro> {
    Q_OBJECT
public:
    explicit TfrmFornecedorManutencao(QWidget* parent = nullptr);

    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmFornecedorManutencao* AbrirPeloMenu(QWidget* AOwner);
    // Opens the list (or reuses an open one without a tab or a pending deletion) and in it
    // the edit tab of the code (0: a new supplier); needs the right on "btnCadFornecedor"
    // with insert (code 0) or edit. The window, or null when nothing opened.
    static TfrmFornecedorManutencao* AbrirPeloSeletor(QWidget* Janela, int Codigo);

    // The sessions of the tabs and deletions (tests replace them to meet faults).
    using TFabricaSessao = std::function<std::unique_ptr<TFornecedorSessaoFireDAC>()>;
    static void DefinirFabricaSessao(TFabricaSessao Fabrica);

    QString Estado() const;

protected:
    void CarregarLista(platform::db::Connection& Conexao,
                       platform::db::MemoryTable& Destino) override;
    std::unique_ptr<TFornecedorSessaoFireDAC> NovaSessao() const override;
    void AbrirEditor(TfrmFornecedorCadastro& Editor, int Codigo) override;
    void ListaAlterada() override;
};

}  // namespace registrations
