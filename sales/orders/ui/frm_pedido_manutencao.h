#pragma once

#include "sales/deliveries/ui/frm_documento_venda_manutencao.h"
#include "sales/orders/store/lista_pedidos_firedac.h"

#include <functional>

class QPushButton;

namespace sales {

// "Pedidos": the orders of the filters (period of entry with the whole end day, customer,
// situation; a product overrides and disables the others; the open ones of any date at
// first), several rows selectable; new and edit in the embedded order tab, cancel
// ("Excluir"), the exports to one outgoing note or to a sale, closing several, print, the order
// from workshop orders and the delivery order of the focused order. Closed rows are green,
// cancelled ones red, those turned into a note or a sale navy.
class TfrmPedidoManutencao : public TfrmDocumentoVendaManutencao {
    Q_OBJECT
public:
    explicit TfrmPedidoManutencao(QWidget* parent = nullptr,
                                  const QString& Definicao = framework::kDefinicaoConexao);

    registrations::TLookupCodigo* cbxClienteID = nullptr;
    registrations::TLookupCodigo* cbxProdutoID = nullptr;
    QPushButton* btProdutoBusca = nullptr;
    QAction* cad_Exportar_NF = nullptr;
    QAction* cad_Exportar_Venda = nullptr;
    QAction* btnFecharPedido = nullptr;
    QAction* btnImprimir = nullptr;
    QAction* btnImportarOS = nullptr;
    platform::db::MemoryTable ClientesFiltro, ProdutosFiltro;

    const TFiltrosManutencaoPedido& FiltrosAplicados() const { return FFiltrosAplicados; }

    void FormCreate() override;
    // Reads the filter editors into the applied filters and reloads.
    void AplicarFiltros() { AplicarPeriodo(); }
    void NovoPedidoClick() { NovoDocumentoClick(); }
    void EditarPedidoClick() { EditarDocumentoClick(); }
    void cad_ExcluirExecute() override;
    void cad_Exportar_NFClick();
    void cad_Exportar_VendaClick();
    void btnFecharPedidoClick();
    void btnImprimirClick();
    void btnImportarOSClick();
    void btProdutoBuscaClick();
    // The side effects of a situation choice and of the product filter.
    void SituacaoClick();
    void ProdutoAlterado();
    void Cad_OrdemEntrega_CancelarClick() override;
    void Cad_OrdemEntrega_FinalizarClick() override;
    void Cad_ConfigOrdemClick() override;
    void LimparFiltrosClick() override;
    bool PodeFechar() const override;
    // The numbers of the selected rows in the order the grid reports them.
    QList<int> PedidosSelecionados() const { return CodigosSelecionados(); }

    // The delivery-order finish or cancel flow of the focused delivery order (Finalizar: finish).
    void AlterarSituacaoOrdem(bool Finalizar, const QString& Pergunta, const QString& Erro,
                              const QString& Sucesso, const QString& Espera);

    // What the printing and dialog commands open (the print dialog, preview and report tabs and
    // the workshop-order dialog by default); tests replace them.
    struct TAberturas {
        std::function<void(int Pedido)> Impressao;
        std::function<void(qint64 Ordem)> OrdemEntrega;
        std::function<void()> RelacaoEntregas;
        std::function<bool()> ImportarOS;
        std::function<int()> ProcurarProduto;
    };
    static void DefinirAberturas(TAberturas A) { Aberturas() = std::move(A); }

protected:
    void ExibirPeriodoAplicado() override;
    void AplicarPeriodo() override;
    void AtualizarComandos(const TEstadoComandos& Estado) override;
    bool LerLote(platform::db::MemoryTable& Lote, int Limite, int& Marco) override;
    void AbrirDocumento(int Codigo) override;
    TAberturasEntrega AberturasEntrega() const override;

private:
    static TAberturas& Aberturas() { return AberturasDoTipo<TAberturas>(); }
    void AbrirImpressao(int Codigo);

    TFiltrosManutencaoPedido FFiltrosAplicados;
};

inline const QString kMenuPedidos = QStringLiteral("btnPedido");

}  // namespace sales
