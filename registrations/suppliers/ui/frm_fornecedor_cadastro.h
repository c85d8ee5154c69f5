#pragma once

#include "platform/db/memory_table.h"
#include "registrations/suppliers/core/fornecedor_gravacao.h"
#include "registrations/suppliers/ui/frm_cadastro_endereco_aba.h"

#include <QString>
#include <memory>

class QComboBox;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace registrations {

class TFornecedorSessaoFireDAC;

// "Cadastro de Fornecedor": the supplier edit tab embedded in the supplier list. Its editors
// write straight into the session's supplier and phone rows; "Salvar" runs the session's save.
class TfrmFornecedorCadastro : public TfrmCadastroEnderecoAba {
    Q_OBJECT
public:
    explicit TfrmFornecedorCadastro(QWidget* parent = nullptr);

    // Loads the tab for the supplier (0: a new one) on the session, which the tab then owns,
    // with the postal-code lookup (and the component it runs on, kept by the tab when given).
    // "O fornecedor selecionado nao esta mais disponivel." when the supplier is gone.
    void Abrir(std::unique_ptr<TFornecedorSessaoFireDAC> Sessao, int Codigo,
               std::unique_ptr<IConsultaCEPFornecedor> ConsultaCEP,
               std::unique_ptr<platform::net::CepService> ServicoCEP = {});
    // Saves through the session: true when the save was confirmed (Retorno: the code).
    bool Salvar();
    TFornecedorSessaoFireDAC& Sessao() const;

    void btnExcluirTelefoneClick();
    // A new phone row, made current in the grid; its position in the grid.
    int AdicionarTelefone();

    QTabWidget* pgFornecedor = nullptr;
    QComboBox* cbNatureza = nullptr;
    QTableWidget* grdTelefones = nullptr;
    QPushButton* btnExcluirTelefone = nullptr;

    platform::db::MemoryTable CatTiposTelefone;
    platform::db::MemoryTable CatNaturezas;

protected:
    void CarregarCatalogos() override;
    void PreencherListas() override;
    platform::db::CachedTable& Detalhes() override;
};

inline const QString kTituloFornecedores = QStringLiteral("Fornecedores");
inline const QString kFornecedorIndisponivel =
    QStringLiteral("O fornecedor selecionado nao esta mais disponivel.");
inline const QString kSemInternetCEP =
    QString::fromUtf8("Computador sem conexão com a internet. Não foi possível consultar o CEP.");

}  // namespace registrations
