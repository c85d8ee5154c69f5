#pragma once

#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/memory_table.h"
#include "sales/deliveries/core/ordem_entrega.h"
#include "sales/orders/store/lista_pedidos_firedac.h"

#include <QPointer>
#include <functional>

class QAction;
class QPushButton;
class QRadioButton;

namespace platform::ui {
class TEditorData;
}
namespace registrations {
class TLookupCodigo;
}

namespace sales {

class TfrmPedidoCadastro;

// "Pedidos": the orders of the filters (period of entry with the whole end day, customer,
// situation; a product overrides and disables the others; the open ones of any date at
// first), several rows selectable; new and edit in the embedded order tab, cancel
// ("Excluir"), the exports to one outgoing note or to a sale, closing several, print, the order
// from workshop orders and the delivery order of the focused order. Closed rows are green,
// cancelled ones red, those turned into a note or a sale navy.
class TfrmPedidoManutencao : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmPedidoManutencao(QWidget* parent = nullptr,
                                  const QString& Definicao = framework::kDefinicaoConexao);
    ~TfrmPedidoManutencao() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;

    platform::ui::TEditorData* edInicio = nullptr;
    platform::ui::TEditorData* edFim = nullptr;
    registrations::TLookupCodigo* cbxClienteID = nullptr;
    registrations::TLookupCodigo* cbxProdutoID = nullptr;
    QPushButton* btProdutoBusca = nullptr;
    QRadioButton* rbTodos = nullptr;
    QRadioButton* rbAbertos = nullptr;
    QRadioButton* rbFechados = nullptr;
    QRadioButton* rbCancelados = nullptr;
    QAction* cad_Exportar_NF = nullptr;
    QAction* cad_Exportar_Venda = nullptr;
    QAction* btnFecharPedido = nullptr;
    QAction* btnImprimir = nullptr;
    QAction* btnImportarOS = nullptr;
    QAction* btnOrdemEntrega = nullptr;
    QAction* Cad_OrdemEntrega_Inserir = nullptr;
    QAction* Cad_OrdemEntrega_Alterar = nullptr;
    QAction* Cad_OrdemEntrega_Cancelar = nullptr;
    QAction* Cad_OrdemEntrega_Finalizar = nullptr;
    QAction* Cad_OrdemEntrega_Imprimir = nullptr;
    QAction* Cad_OrdemEntrega_ImprimirRelacao = nullptr;
    QAction* Cad_ConfigOrdem = nullptr;
    platform::db::MemoryTable ClientesFiltro, ProdutosFiltro;

    const TFiltrosManutencaoPedido& FiltrosAplicados() const { return FFiltrosAplicados; }
    const TOrdemEntregaDocumento& OrdemEntrega() const { return FOrdemEntrega; }

    void FormCreate();
    // Reads the filter editors into the applied filters and reloads.
    void AplicarFiltros() { AplicarPeriodo(); }
    // Reloads the first batch of the applied filters and loads the rest in the background; the
    // order in focus (or Foco) stays in focus, the whole list read at once when it lies beyond.
    void AtualizarLista(int Foco = 0);
    void AtualizarAcoes();
    void NovoPedidoClick();
    void EditarPedidoClick();
    void cad_ExcluirExecute();
    void cad_Exportar_NFClick();
    void cad_Exportar_VendaClick();
    void btnFecharPedidoClick();
    void btnImprimirClick();
    void btnImportarOSClick();
    void btProdutoBuscaClick();
    // The side effects of a situation choice and of the product filter.
    void SituacaoClick();
    void ProdutoAlterado();
    void Cad_OrdemEntrega_InserirClick();
    void Cad_OrdemEntrega_AlterarClick();
    void Cad_OrdemEntrega_CancelarClick();
    void Cad_OrdemEntrega_FinalizarClick();
    void Cad_OrdemEntrega_ImprimirClick();
    void Cad_OrdemEntrega_ImprimirRelacaoClick();
    void Cad_ConfigOrdemClick();
    void LimparFiltrosClick() override;
    bool PodeFechar() const override;
    // The numbers of the selected rows in the order the grid reports them.
    QList<int> PedidosSelecionados() const;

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
    static void DefinirAberturas(TAberturas Aberturas);

protected:
    void ExibirPeriodoAplicado() override;
    void AplicarPeriodo() override;
    bool RegistroNoPeriodo(const platform::db::MemoryRow& Linha) const override;
    void showEvent(QShowEvent* Evento) override;

private:
    int PedidoAtual() const;
    QString Valor(const char* Campo) const;
    void LerOrdemEntrega();
    void AbrirFicha(int Codigo);
    // Loads the first batch, the next one or (Inteira) the complete list; true when more rows
    // may follow.
    bool CarregarLote(bool Primeiro, bool Inteira);
    void AbrirImpressao(int Codigo);
    void AbrirOrdemEntrega(bool Nova);

    QString FDefinicao;
    TFiltrosManutencaoPedido FFiltrosAplicados;
    TOrdemEntregaDocumento FOrdemEntrega;
    QPointer<TfrmPedidoCadastro> FFicha;
    int FCodigoFicha = 0;
    int FMarco = 0;
    bool FAtualizando = false;
};

inline const QString kMenuPedidos = QStringLiteral("btnPedido");

}  // namespace sales
