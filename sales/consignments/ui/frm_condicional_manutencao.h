#pragma once

#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/memory_table.h"
#include "sales/consignments/store/manutencao_condicional_firedac.h"
#include "sales/deliveries/core/ordem_entrega.h"

#include <QPointer>
#include <functional>

class QAction;
class QMenu;
class QRadioButton;

namespace platform::ui {
class TEditorData;
}
namespace registrations {
class TLookupCodigo;
}

namespace sales {

class TfrmCondicionalCadastroAba;

// "Condicional": the consignments of the filters (period of entry with the whole end day,
// customer, situation; open ones of the last 30 days at first), several rows selectable; new
// and edit in the embedded consignment tab, cancel ("Excluir"), closing several at once, the
// exports to a sales order or to one outgoing note, the receipts and reports, and the delivery
// order of the focused consignment. Concluded rows are green, cancelled ones red.
class TfrmCondicionalManutencao : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmCondicionalManutencao(QWidget* parent = nullptr,
                                       const QString& Definicao = framework::kDefinicaoConexao);
    ~TfrmCondicionalManutencao() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;

    platform::ui::TEditorData* edInicio = nullptr;
    platform::ui::TEditorData* edFim = nullptr;
    registrations::TLookupCodigo* cbCliente = nullptr;
    QRadioButton* rbTodos = nullptr;
    QRadioButton* rbAbertos = nullptr;
    QRadioButton* rbFechados = nullptr;
    QRadioButton* rbCancelados = nullptr;
    QAction* cad_Exportar_PEDIDO = nullptr;
    QAction* cad_Exportar_NF = nullptr;
    QAction* btnFecharCondicional = nullptr;
    QAction* btnImprimir = nullptr;
    QAction* rpCondicional = nullptr;
    QAction* rpCondicionalConferencia = nullptr;
    QAction* rpCondicionalAberto = nullptr;
    QAction* btnOrdemEntrega = nullptr;
    QAction* Cad_OrdemEntrega_Inserir = nullptr;
    QAction* Cad_OrdemEntrega_Alterar = nullptr;
    QAction* Cad_OrdemEntrega_Cancelar = nullptr;
    QAction* Cad_OrdemEntrega_Imprimir = nullptr;
    QAction* Cad_OrdemEntrega_ImprimirRelacao = nullptr;
    QAction* Cad_OrdemEntrega_Finalizar = nullptr;
    QAction* Cad_ConfigOrdem = nullptr;
    platform::db::MemoryTable mtClientesFiltro;

    const TFiltrosManutencaoCondicional& FiltrosAplicados() const { return FFiltrosAplicados; }
    const TOrdemEntregaDocumento& OrdemEntrega() const { return FOrdemEntrega; }

    void FormCreate();
    // Reads the filter editors into the applied filters and reloads.
    void AplicarFiltros() { AplicarPeriodo(); }
    // Reloads the first batch of the applied filters and loads the rest in the background; the
    // consignment in focus (or Foco) stays in focus, the whole list read at once when it lies
    // beyond.
    void AtualizarLista(int Foco = 0);
    void AtualizarAcoes();
    void NovoClick();
    void EditarClick();
    void cad_ExcluirExecute();
    void btnFecharCondicionalClick();
    void cad_Exportar_NFClick();
    void cad_Exportar_PEDIDOClick();
    void rpCondicionalClick();
    void rpCondicionalConferenciaClick();
    void rpCondicionalAbertoClick();
    void Cad_OrdemEntrega_InserirClick();
    void Cad_OrdemEntrega_AlterarClick();
    void Cad_OrdemEntrega_CancelarClick();
    void Cad_OrdemEntrega_FinalizarClick();
    void Cad_OrdemEntrega_ImprimirClick();
    void Cad_OrdemEntrega_ImprimirRelacaoClick();
    void Cad_ConfigOrdemClick();
    void LimparFiltrosClick() override;
    // The numbers of the selected rows in the order the grid reports them.
    QVector<int> CodigosSelecionados() const;

    // What the printing commands open (the preview tabs and report tabs by default); tests
    // replace them.
    struct TAberturas {
        std::function<void(int Codigo)> Comprovante;
        std::function<void(qint64 Ordem)> OrdemEntrega;
        std::function<void()> RelacaoEntregas;
        std::function<void(int Cliente)> Conferencia;
        std::function<void()> Abertos;
    };
    static void DefinirAberturas(TAberturas Aberturas);

protected:
    void ExibirPeriodoAplicado() override;
    void AplicarPeriodo() override;
    bool RegistroNoPeriodo(const platform::db::MemoryRow& Linha) const override;
    void showEvent(QShowEvent* Evento) override;

private:
    int CondicionalAtual() const;
    QString Valor(const char* Campo) const;
    void LerOrdemEntrega();
    void AbrirFicha(int Codigo);
    // Loads the first batch, the next one or (Inteira) the complete list; true when more rows
    // may follow.
    bool CarregarLote(bool Primeiro, bool Inteira);
    void AbrirComprovante(int Codigo);
    void AbrirOrdemEntrega(bool Nova);
    void AlterarSituacaoOrdem(bool Cancelar);
    // The export checks of the focused row: closed, cancelled, with a coupon.
    void ValidarExportacao() const;

    QString FDefinicao;
    TFiltrosManutencaoCondicional FFiltrosAplicados;
    TOrdemEntregaDocumento FOrdemEntrega;
    QPointer<TfrmCondicionalCadastroAba> FFicha;
    int FCodigoFicha = 0;
    int FMarco = 0;
    bool FAtualizando = false;
};

inline const QString kMenuCondicional = QStringLiteral("btnMovCondicional");

}  // namespace sales
