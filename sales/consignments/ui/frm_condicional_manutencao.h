#pragma once

#include "sales/consignments/store/manutencao_condicional_firedac.h"
#include "sales/deliveries/ui/frm_documento_venda_manutencao.h"

#include <functional>

namespace sales {

// "Condicional": the consignments of the filters (period of entry with the whole end day,
// customer, situation; open ones of the last 30 days at first), several rows selectable; new
// and edit in the embedded consignment tab, cancel ("Excluir"), closing several at once, the
// exports to a sales order or to one outgoing note, the receipts and reports, and the delivery
// order of the focused consignment. Concluded rows are green, cancelled ones red.
class TfrmCondicionalManutencao : public TfrmDocumentoVendaManutencao {
    Q_OBJECT
public:
    explicit TfrmCondicionalManutencao(QWidget* parent = nullptr,
                                       const QString& Definicao = framework::kDefinicaoConexao);

    registrations::TLookupCodigo* cbCliente = nullptr;
    QAction* cad_Exportar_PEDIDO = nullptr;
    QAction* cad_Exportar_NF = nullptr;
    QAction* btnFecharCondicional = nullptr;
    QAction* btnImprimir = nullptr;
    QAction* rpCondicional = nullptr;
    QAction* rpCondicionalConferencia = nullptr;
    QAction* rpCondicionalAberto = nullptr;
    platform::db::MemoryTable mtClientesFiltro;

    const TFiltrosManutencaoCondicional& FiltrosAplicados() const { return FFiltrosAplicados; }

    void FormCreate() override;
    // Reads the filter editors into the applied filters and reloads.
    void AplicarFiltros() { AplicarPeriodo(); }
    void NovoClick() { NovoDocumentoClick(); }
    void EditarClick() { EditarDocumentoClick(); }
    void cad_ExcluirExecute() override;
    void btnFecharCondicionalClick();
    void cad_Exportar_NFClick();
    void cad_Exportar_PEDIDOClick();
    void rpCondicionalClick();
    void rpCondicionalConferenciaClick();
    void rpCondicionalAbertoClick();
    void Cad_OrdemEntrega_CancelarClick() override;
    void Cad_OrdemEntrega_FinalizarClick() override;
    void Cad_ConfigOrdemClick() override;
    void LimparFiltrosClick() override;

    // What the printing commands open (the preview tabs and report tabs by default); tests
    // replace them.
    struct TAberturas {
        std::function<void(int Codigo)> Comprovante;
        std::function<void(qint64 Ordem)> OrdemEntrega;
        std::function<void()> RelacaoEntregas;
        std::function<void(int Cliente)> Conferencia;
        std::function<void()> Abertos;
    };
    static void DefinirAberturas(TAberturas A) { Aberturas() = std::move(A); }

protected:
    void ExibirPeriodoAplicado() override;
    void AplicarPeriodo() override;
    bool LerLote(platform::db::MemoryTable& Lote, int Limite, int& Marco) override;
    void AbrirDocumento(int Codigo) override;
    TAberturasEntrega AberturasEntrega() const override;

private:
    static TAberturas& Aberturas() { return AberturasDoTipo<TAberturas>(); }
    void AbrirComprovante(int Codigo);
    void AlterarSituacaoOrdem(bool Cancelar);
    // The export checks of the focused row: closed, cancelled, with a coupon.
    void ValidarExportacao() const;

    TFiltrosManutencaoCondicional FFiltrosAplicados;
};

inline const QString kMenuCondicional = QStringLiteral("btnMovCondicional");

}  // namespace sales
