#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/memory_table.h"
#include "purchasing/quotations/core/propostas_cotacao.h"

#include <QPointer>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace registrations {
class TLookupCodigo;
}

namespace purchasing {

// "Fornecedor da cotação": the supplier (picked only when new; picking copies its register's
// delivery and payment terms), the terms, the remark and the preferred mark.
class TfrmCotacaoDigitacaoFornecedor : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmCotacaoDigitacaoFornecedor(QWidget* parent = nullptr);
    void Abrir(const TFornecedorCotacao& Fornecedor, const platform::db::MemoryTable& Cadastro,
               std::function<void()> Recarregar);
    TFornecedorCotacao Ler() const;
    // A supplier picked in the selector: its register's terms go into the two terms.
    void FornecedorEscolhido();
    void RecarregarLista(const platform::db::MemoryTable& Cadastro);
    void AtualizarAoAtivarAba() override;

    registrations::TLookupCodigo* SeletorFornecedor = nullptr;
    QLineEdit* PRAZO_ENTREGA = nullptr;
    QLineEdit* PRAZO_PAGAMENTO = nullptr;
    QPlainTextEdit* OBSERVACAO = nullptr;
    QCheckBox* PREFERENCIAL = nullptr;
    platform::db::MemoryTable Cadastro;

private:
    std::function<void()> FRecarregar;
    int FCodigoFornecedor = 0;
    bool FCarregando = false;
};

// "Digitação da cotação %d": the suppliers taking part and, for the supplier selected, the
// price typed for each product (with the preferred marks); saved as a whole.
class TfrmCotacaoDigitacao : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmCotacaoDigitacao(QWidget* parent = nullptr,
                                  const QString& Definicao = framework::kDefinicaoConexao);
    void Abrir(int Codigo);
    // The rights of the list window: the save needs the edit right.
    void DefinirPermissoes(framework::TPermissoesCadastroSimples Permissoes);
    bool SalvarRascunho();
    framework::TfrmBasicaCadastroAba* EditorAtivo() override;
    void AtualizarAoAtivarAba() override;

    // The proposals as the tables hold them.
    TPropostasCotacao ColetarPropostas() const;
    // The prices shown are the selected supplier's.
    void FornecedorAtual();
    // A price typed in the grid for the shown row.
    void DefinirPreco(int Linha, platform::base::Currency Valor, bool Preferencial);

    void btnFornecedorNovoClick();
    void btnFornecedorAlterarClick();
    void btnFornecedorExcluirClick();
    void ConfirmarFornecedor();
    void FecharEditorFornecedor();
    TfrmCotacaoDigitacaoFornecedor* EditorFornecedor() const { return FEditor; }

    QGroupBox* gbFornecedores = nullptr;
    QGroupBox* gbPrecos = nullptr;
    QTableWidget* gridFornecedores = nullptr;
    QTableWidget* gridPrecos = nullptr;
    QPushButton* btnFornecedorNovo = nullptr;
    QPushButton* btnFornecedorAlterar = nullptr;
    QPushButton* btnFornecedorExcluir = nullptr;
    QWidget* pnEditorFornecedor = nullptr;
    platform::db::MemoryTable Fornecedores, Precos, Produtos, CadastroFornecedores;

protected:
    void resizeEvent(QResizeEvent* Evento) override;

private:
    void ExibirFornecedores(int Fornecedor);
    void ExibirPrecos();
    int FornecedorSelecionado() const;
    QString NomeFornecedor(int Codigo) const;
    void RecarregarCadastro();
    QString FDefinicao;
    int FCodigo = 0;
    TPropostasCotacao FOriginal;
    QPointer<TfrmCotacaoDigitacaoFornecedor> FEditor;
    QWidget* FDados = nullptr;
    bool FIncluindo = false;
    bool FCarregando = false;
    std::uint64_t FVersaoFornecedores = 0;
    QList<int> FLinhasPrecos;  // the Precos record of each shown price row
    framework::TPermissoesCadastroSimples FPermissoes;
};

namespace mensagens_digitacao {
inline const QString kInformeFornecedor = QStringLiteral("Informe o fornecedor.");
inline const QString kJaNaCotacao = QString::fromUtf8("Este fornecedor já está na cotação.");
inline const QString kRemover =
    QString::fromUtf8("Remover o fornecedor e todos os seus preços da cotação?");
inline const QString kAtualizarFornecedores =
    QString::fromUtf8("Não foi possível atualizar a lista de fornecedores. ");
inline const QString kSemDireito =
    QString::fromUtf8("Você não tem permissão para alterar os preços da cotação.");
inline const QString kPreferencial =
    QString::fromUtf8("Marcar se deseja que o fornecedor ganhe automaticamente a cotação.");
}  // namespace mensagens_digitacao

}  // namespace purchasing
