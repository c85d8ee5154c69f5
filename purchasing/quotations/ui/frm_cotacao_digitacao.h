#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/memory_table.h"
#include "purchasing/quotations/core/propostas_cotacao.h"
#include "purchasing/quotations/ui/frm_aba_com_editor.h"

#include <QPointer>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace platform::ui {
class TGradeDados;
}
namespace registrations {
class TfraSeletorFornecedor;
}

namespace purchasing {

// "Fornecedor da cotação": the supplier (picked only when new, with the register's supplier
// selector over the host's register list; picking copies its register's delivery and payment
// terms), the terms, the remark and the preferred mark.
class TfrmCotacaoDigitacaoFornecedor : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmCotacaoDigitacaoFornecedor(QWidget* parent = nullptr);
    // Cadastro is the host's supplier-register list (it outlives the tab); Recarregar reloads
    // it in place when the register's version moved.
    void Abrir(const TFornecedorCotacao& Fornecedor, platform::db::MemoryTable* Cadastro,
               std::function<void()> Recarregar);
    TFornecedorCotacao Ler() const;
    // A supplier picked in the selector: its register's terms go into the two terms.
    void FornecedorEscolhido();
    // Reloads the selector's list when the supplier register changed; errors propagate.
    void AtualizarAoAtivarAba() override;

    registrations::TfraSeletorFornecedor* SeletorFornecedor = nullptr;
    QLineEdit* PRAZO_ENTREGA = nullptr;
    QLineEdit* PRAZO_PAGAMENTO = nullptr;
    QPlainTextEdit* OBSERVACAO = nullptr;
    QCheckBox* PREFERENCIAL = nullptr;
    // The supplier chosen (ID_FORNECEDOR), the selector's bound field.
    platform::db::MemoryTable DadosFornecedor;

private:
    platform::db::MemoryTable* FCadastro = nullptr;
    std::function<void()> FRecarregar;
    int FCodigoFornecedor = 0;
    bool FCarregando = false;
};

// "Digitação da cotação %d": the suppliers taking part and, for the supplier selected, the
// price typed for each product (with the preferred marks); saved as a whole.
class TfrmCotacaoDigitacao : public TfrmAbaComEditor {
    Q_OBJECT
public:
    explicit TfrmCotacaoDigitacao(QWidget* parent = nullptr,
                                  const QString& Definicao = framework::kDefinicaoConexao);
    void Abrir(int Codigo);
    // The rights of the list window: the save needs the edit right.
    void DefinirPermissoes(framework::TPermissoesCadastroSimples Permissoes);
    bool SalvarRascunho();
    void AtualizarAoAtivarAba() override;

    // The proposals as the tables hold them.
    TPropostasCotacao ColetarPropostas() const;
    // The prices shown are the selected supplier's.
    void FornecedorAtual();
    // A price typed in the grid for the shown row (whatever order the grid shows).
    void DefinirPreco(int Linha, platform::base::Currency Valor, bool Preferencial);

    void btnFornecedorNovoClick();
    void btnFornecedorAlterarClick();
    void btnFornecedorExcluirClick();
    void ConfirmarFornecedor();
    void FecharEditorFornecedor();
    TfrmCotacaoDigitacaoFornecedor* EditorFornecedor() const {
        return static_cast<TfrmCotacaoDigitacaoFornecedor*>(FEditor.data());
    }

    QGroupBox* gbFornecedores = nullptr;
    QGroupBox* gbPrecos = nullptr;
    platform::ui::TGradeDados* gridFornecedores = nullptr;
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
    void AbrirEditorFornecedor(const TFornecedorCotacao& Fornecedor);
    void PreencherNomesFornecedores();
    QString NomeFornecedor(int Codigo) const;
    void RecarregarCadastro();
    QString FDefinicao;
    int FCodigo = 0;
    TPropostasCotacao FOriginal;
    bool FIncluindo = false;
    bool FCarregando = false;
    std::uint64_t FVersaoFornecedores = 0;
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
