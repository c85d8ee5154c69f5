#pragma once

#include "registrations/suppliers/store/sessao_fornecedor.h"
#include "registrations/suppliers/ui/frm_fornecedor_cadastro.h"
#include "registrations/suppliers/ui/lista_cadastro_endereco.h"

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
// The list opens from a selector with the right on "btnCadFornecedor".
class TfrmFornecedorManutencao
    : public TfrmListaCadastroEndereco<TfrmFornecedorManutencao, TFornecedorSessaoFireDAC,
                                       TfrmFornecedorCadastro> {
    Q_OBJECT
public:
    inline static const QString kMenu = kMenuFornecedores;

    explicit TfrmFornecedorManutencao(QWidget* parent = nullptr);

    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    QString Estado() const;

protected:
    void CarregarLista(platform::db::Connection& Conexao,
                       platform::db::MemoryTable& Destino) override;
    void ListaAlterada() override;
};

}  // namespace registrations
