#pragma once

#include "platform/db/memory_table.h"
#include "sales/orders/store/rascunho_pedido.h"
#include "sales/orders/ui/frm_documento_venda_cadastro.h"
#include "sales/quotes/core/orcamento.h"

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace platform::ui {
class TGradeDados;
}
namespace sales {

// "Orçamento": the register tab of a quote: customer (selector over the customers' list handed
// over by the program), credit button, date of entry (read-only), seller, validity, plan
// ("Tipo:"), note (upper case, 250 characters); the group "Carro" (plate with its vehicle
// description and the vehicle search) when the company works with workshop orders; the item
// grid with "Incluir produto" (the shared item editor with the quote's rules) and "Remover item"
// (cancels or reactivates); "SubTotal", "Total Desconto" (typed: spread over the active items)
// and "Valor total"; the instalments (only the due date editable) with "Valor Parcelado".
// Every change of items, discount or plan regenerates the instalments from today.
class TfrmOrcamentoCadastro : public TfrmDocumentoVendaCadastro {
    Q_OBJECT
public:
    explicit TfrmOrcamentoCadastro(QWidget* parent = nullptr,
                                   const QString& Definicao = framework::kDefinicaoConexao);

    // A new quote of the logged-in user (Codigo below 1) or the open quote Codigo (its loading
    // error propagates).
    void Abrir(int Codigo);
    // The save; true when stored (CodigoGravado then holds the number).
    bool SalvarRascunho();
    int CodigoGravado() const { return FCodigoGravado; }
    // The draft as the screen now holds it (header, plate without "-", instalments as shown).
    TRascunhoOrcamento Ler();
    const TRascunhoOrcamento& Rascunho() const { return FRascunho; }

    void IncluirProdutoClick();
    // Asks, then cancels or reactivates the current item and spreads the discount again.
    void RemoverItemClick();
    // "Total Desconto" typed: false (the value refused, the reason shown) on an argument error.
    bool DefinirDesconto(platform::base::Currency Desconto);
    // The plate typed: accepted when empty or registered (its description shown).
    bool ValidarPlaca();
    void BuscarVeiculoClick();
    void CreditoClick();
    void RegenerarParcelas();

    // How a supervisor is asked, the vehicle searched, the credit limit shown and a stored
    // quote printed; tests replace them.
    static void DefinirConfirmacaoSupervisor(std::function<bool()> Confirmar);
    static void DefinirBuscaVeiculo(std::function<bool(QString& Placa)> Buscar);
    static void DefinirExibicaoLimite(std::function<void(int Cliente)> Exibir);
    static void DefinirImpressao(std::function<void(int Codigo)> Imprimir);

    QToolButton* btCredito = nullptr;
    QDateEdit* edValidade = nullptr;
    QComboBox* cbParcelamento = nullptr;
    QPlainTextEdit* edObservacao = nullptr;
    QGroupBox* grpCarro = nullptr;
    QLineEdit* edPlaca = nullptr;
    QLabel* lbCarro = nullptr;
    QToolButton* btBuscarCarro = nullptr;
    platform::ui::TGradeDados* grdItens = nullptr;
    QPushButton* btIncluirProduto = nullptr;
    QPushButton* btRemoverItem = nullptr;
    QPushButton* btImprimir = nullptr;
    QLabel* lbSubTotal = nullptr;
    QLineEdit* edTotalDesconto = nullptr;
    QTableWidget* grdParcelas = nullptr;
    QLabel* lbValorParcelado = nullptr;

    platform::db::MemoryTable Cabecalho, Itens, Vendedores, Produtos, CondicoesParcelamento;

private:
    void RecarregarVendedores() override;
    void RecarregarProdutos() override;
    bool GrupoVisivel(QWidget* Grupo) const override;
    void ExibirItens();
    void ExibirParcelas();
    void LerParcelas();
    void AbrirEditorItem();
    void PreencherVendedores();

    QString FDefinicao;
    TRascunhoOrcamento FOriginal;
    TRascunhoOrcamento FRascunho;
    int FCodigoGravado = 0;
    bool FSalvarHabilitado = true;
    bool FAtualizando = false;
    QString FPlacaAceita;
    QString FCarroAceito;
};

inline const QString kMsgClienteRestricaoOrcamento = QString::fromUtf8(
    "Este cliente está com restrição. É necessária a autorização de um supervisor.");
inline const QString kPlacaNaoCadastrada =
    QString::fromUtf8("A placa digitada não se encontra cadastrada.");

// The quote's item rules for the shared item editor: a fraction needs PROD_PESADO and
// PROD_BALANCA "S", the stock by ValidarSaldoItemOrcamento, at most 99,999.
TRegrasItemDocumento RegrasItemOrcamento(const QString& Definicao);

}  // namespace sales
