#pragma once

#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/forms/ui/frm_basico.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/memory_table.h"
#include "sales/quotes/core/filtros_orcamento.h"
#include "sales/quotes/ui/frm_orcamento_cadastro.h"

#include <QPointer>
#include <functional>

class QAction;
class QComboBox;
class QLabel;

namespace platform::ui {
class TEditorData;
}
namespace registrations {
class TLookupCodigo;
}

namespace sales {

// "Orçamentos": the quotes of the filters (period of entry or validity with the whole end day,
// customer, plate), several rows selectable; new and edit in the embedded quote tab, cancel
// ("Excluir"), the export to an outgoing note or to a sales order, print and the workshop
// order. Rows closed or exported are green, cancelled ones red.
class TfrmOrcamentoManutencao : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmOrcamentoManutencao(QWidget* parent = nullptr,
                                     const QString& Definicao = framework::kDefinicaoConexao);
    ~TfrmOrcamentoManutencao() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;

    QComboBox* cbTipoPeriodo = nullptr;  // "Cadastro" or "Validade"
    platform::ui::TEditorData* edInicio = nullptr;
    platform::ui::TEditorData* edFim = nullptr;
    registrations::TLookupCodigo* cbCliente = nullptr;
    QComboBox* cbPlaca = nullptr;
    QAction* cad_Imprimir = nullptr;
    QAction* cad_ExportarNota = nullptr;
    QAction* cad_ExportarPedido = nullptr;
    QAction* cad_GerarOS = nullptr;
    platform::db::MemoryTable ClientesFiltro, VeiculosFiltro;

    const TFiltrosManutencaoOrcamento& Filtros() const { return FFiltros; }
    TfrmOrcamentoCadastro* Ficha() const { return FFicha; }

    void FormCreate();
    // Reads the filter editors, checks them (EArgumentException) and reloads.
    void AplicarFiltros();
    void Recarregar();
    void AtualizarAcoes();
    void NovoClick();
    void EditarClick();
    void CancelarClick();
    void ExportarClick(bool ParaNotaFiscal);
    void ImprimirClick();
    void GerarOSClick();
    void LimparFiltrosClick() override;

    // The quote's print tab and the workshop-order dialog (answers true with OK); tests replace
    // them.
    static void DefinirImpressao(std::function<void(int Codigo)> Imprimir);
    static void DefinirGeracaoOS(std::function<bool(int Codigo, const QString& Placa)> Gerar);

protected:
    void ExibirPeriodoAplicado() override;
    void AplicarPeriodo() override;
    bool RegistroNoPeriodo(const platform::db::MemoryRow& Linha) const override;
    void showEvent(QShowEvent* Evento) override;

private:
    int OrcamentoAtual() const;
    // Loads the first batch, the next one or (Inteira) the complete list; true when more
    // rows may follow.
    bool CarregarLote(bool Primeiro, bool Inteira);
    void AbrirFicha(int Codigo);
    QString FDefinicao;
    TFiltrosManutencaoOrcamento FFiltros;
    int FMarco = 0;
    QPointer<TfrmOrcamentoCadastro> FFicha;
    bool FAtualizando = false;
};

// "Gerar Ordem de Serviço": the quote and its plate, the responsible mechanic; the confirmation
// makes the workshop order and closes with OK.
class TfrmOrcamentoGerarOS : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    TfrmOrcamentoGerarOS(int Orcamento, const QString& Placa, QWidget* parent = nullptr,
                         const QString& Definicao = framework::kDefinicaoConexao);
    QLabel* lbOrcamento = nullptr;
    registrations::TLookupCodigo* cbMecanico = nullptr;
    platform::db::MemoryTable Mecanicos;
    // Refusals raise DbError ("Ocorreu o seguinte erro\r\r..."); the number of the new order.
    int Confirmar();

protected:
    void btConfirmaClick() override;

private:
    int FOrcamento = 0;
    QString FPlaca;
    QString FDefinicao;
};

inline const QString kMenuOrcamentos = QStringLiteral("btnMovOrcamento");
inline const QString kSelecioneApenasUm =
    QString::fromUtf8("Por Favor, selecione apenas um registro.");

}  // namespace sales
