#pragma once

#include "platform/db/memory_table.h"
#include "registrations/suppliers/core/fornecedor_gravacao.h"
#include "registrations/suppliers/store/sessao_fornecedor.h"
#include "registrations/suppliers/ui/frm_cadastro_endereco_aba.h"

#include <QString>

class QComboBox;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace registrations {

// "Cadastro de Fornecedor": the supplier edit tab embedded in the supplier list. Its editors
// write straight into the session's supplier and phone rows; "Salvar" runs the session's save.
// Abrir loads it for the supplier (0: a new one) on the session, which the tab then owns, with
// the postal-code lookup ("O fornecedor selecionado nao esta mais disponivel." when the
// supplier is gone).
class TfrmFornecedorCadastro : public TfrmCadastroEnderecoSessao<TFornecedorSessaoFireDAC> {
    Q_OBJECT
public:
    explicit TfrmFornecedorCadastro(QWidget* parent = nullptr);

    QTabWidget* pgFornecedor = nullptr;
    QComboBox* cbNatureza = nullptr;
    QTableWidget* grdTelefones = nullptr;
    QPushButton* btnExcluirTelefone = nullptr;

    platform::db::MemoryTable CatTiposTelefone;
    platform::db::MemoryTable CatNaturezas;

protected:
    void CarregarCatalogos() override;
    void PreencherListas() override;
    TDesfecho GravarRegistro(const QString& RazaoSocial) override;
};

inline const QString kTituloFornecedores = QStringLiteral("Fornecedores");
inline const QString kFornecedorIndisponivel =
    QStringLiteral("O fornecedor selecionado nao esta mais disponivel.");
inline const QString kSemInternetCEP =
    QString::fromUtf8("Computador sem conexão com a internet. Não foi possível consultar o CEP.");

}  // namespace registrations
