#pragma once

#include "platform/db/memory_table.h"
#include "sales/consignments/core/condicional.h"
#include "sales/orders/store/rascunho_pedido.h"
#include "sales/orders/ui/frm_documento_venda_cadastro.h"

class QKeyEvent;
class QDateTimeEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace sales {

// "Condicional": the register tab of a consignment: customer selector, the date of entry
// (read-only), seller, return-by date ("Vencimento"), third party and the note (300
// characters); the item grid where only "Devolvido" changes (kept rows blue, returned maroon),
// "Devolver ou efetivar", "Incluir item" (the shared item editor with the consignment's
// rules), "Anterior", "Próximo", the scan field that marks every row of the scanned product
// returned, and the total of the kept items. Salvar asks a supervisor for a restricted
// customer, checks the credit limit and saves through the consignment repository; after an
// indeterminate outcome "Salvar" stays disabled for good.
class TfrmCondicionalCadastroAba : public TfrmDocumentoVendaCadastro {
    Q_OBJECT
public:
    explicit TfrmCondicionalCadastroAba(QWidget* parent = nullptr,
                                        const QString& Definicao = framework::kDefinicaoConexao);

    // A new consignment of the logged-in user (Codigo below 1: now, to be returned in seven
    // days) or the stored open consignment.
    void Abrir(int Codigo);
    bool SalvarRascunho();
    int CodigoGravado() const { return FCodigoGravado; }
    // The consignment as the screen holds it.
    TRascunhoCondicional LerRascunho();
    const TRascunhoCondicional& Rascunho() const { return FRascunho; }

    void DevolverClick();
    void AnteriorClick();
    void ProximoClick();
    // The scan of a code: every kept row of its product becomes returned; errors with the
    // code's text when the product or its row is not found. The field gets its text selected.
    void Conciliar(const QString& Texto);
    void IncluirItemClick();

    // How a supervisor is asked (the login's supervisor confirmation by default).
    static void DefinirConfirmacaoSupervisor(std::function<bool()> Confirmar);

    QDateTimeEdit* edValidade = nullptr;
    QComboBox* cbTerceiro = nullptr;
    QTableWidget* grdItens = nullptr;
    QPushButton* btDevolver = nullptr;
    QPushButton* btIncluirItem = nullptr;
    QPushButton* btAnterior = nullptr;
    QPushButton* btProximo = nullptr;
    QLineEdit* edConciliacao = nullptr;
    QPlainTextEdit* edObservacoes = nullptr;

    platform::db::MemoryTable Cabecalho, Vendedores, Terceiros, Produtos;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    bool FormKeyDown(QKeyEvent& tecla) override;

private:
    // The scan field's keys: letters, digits and backspace pass (letters in upper case), Enter
    // scans, others are swallowed; true when consumed.
    bool TeclaConciliacao(QKeyEvent& tecla);
    void ExibirItens();
    void ExibirLinha(int Linha);
    void AtualizarTotal();
    void PreencherVendedores();
    void RecarregarVendedores() override;
    void RecarregarProdutos() override;
    QString Descricao(int Produto) const;
    QString FDefinicao;
    TRascunhoCondicional FRascunho;
    TRascunhoCondicional FOriginal;
    int FCodigoGravado = 0;
    bool FExibindo = false;
    QKeyEvent* FTeclaTratada = nullptr;
};

// The consignment's item rules: fractions only for products both weighed and scale products;
// no stock check.
TRegrasItemDocumento RegrasItemCondicional();

inline const QString kMsgClienteRestricaoCondicional = QString::fromUtf8(
    "Este Cliente está com restrição no cadastro, será necessário confirmação de um "
    "Supervisor.");
inline const QString kMsgCodigoNaoLocalizadoProdutos =
    QString::fromUtf8("Código \"%1\" não foi localizado no cadastro produtos, favor verificar.");
inline const QString kMsgCodigoNaoLocalizadoCondicional =
    QString::fromUtf8("Código \"%1\" não foi localizado na Condicional, favor verificar.");

}  // namespace sales
