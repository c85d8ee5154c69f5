#pragma once

#include "finance/pdv/store/vendas_pdv.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"

#include <memory>

class QAction;
class QPushButton;
class QTabWidget;

namespace platform::ui {
class TEditorData;
class TGradeDados;
}  // namespace platform::ui

namespace finance {

inline const QString kMenuVendaPDV = QStringLiteral("BtnVendaPDV");

// A money or numeric value of the point-of-sale grids with two decimals and the thousands
// point; a null text for other values.
QString TextoValorPDV(const QVariant& Valor);

// The NFC-e list of a period: each note with its payments ("Espécie", "Valor PG R$") and
// "Total Doc. R$", the report's "Total Relatório. R$" (DBEmpresa, dbNFCE,
// dbqryNFCEpagamento).
class TdmRelatorioRelacaoNFCe {
public:
    explicit TdmRelatorioRelacaoNFCe(const QString& Definicao = {});
    static platform::report::ReportDefinition RelNFCE();
    framework::TRelatorioPtr Carregar(const QDate& Inicio, const QDate& Fim) const;

private:
    QString FDefinicao;
};

// "Relação de NFC-e": the report tab of the period the sales window hands over (no filters).
class TfrmRelacaoNFCePDV : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelacaoNFCePDV(QWidget* parent = nullptr);
    static TfrmRelacaoNFCePDV* Exibir(QWidget* AOwner, const QDate& Inicio, const QDate& Fim);
    void DefinirPeriodo(const QDate& Inicio, const QDate& Fim);
    void DefinirDefinicao(const QString& Definicao) {
        FRelatorio = TdmRelatorioRelacaoNFCe(Definicao);
    }

protected:
    bool PossuiFiltros() const override { return false; }
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    QDate FInicio, FFim;
    TdmRelatorioRelacaoNFCe FRelatorio;
};

// "Vendas do PDV": the coupons of a period (cancelled ones in red), the sales accumulated by
// product and by payment method, and the items sold. Read only.
class TfrmVendaPDVManutencao : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmVendaPDVManutencao(QWidget* parent = nullptr);
    ~TfrmVendaPDVManutencao() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmVendaPDVManutencao* AbrirPeloMenu(QWidget* AOwner);

    platform::db::MemoryTable& ListaCupons = Lista;
    platform::db::MemoryTable ItensVendidos;
    platform::db::MemoryTable AcumuladoProduto;
    platform::db::MemoryTable AcumuladoFinalizadora;

    QTabWidget* pgPrincipal = nullptr;
    QWidget* tbsCupons = nullptr;
    QWidget* tbsAcumulados = nullptr;
    QWidget* tbsItens = nullptr;
    QTabWidget* pgAcumulados = nullptr;
    platform::ui::TGradeDados* DBAcumuladoProduto = nullptr;
    platform::ui::TGradeDados* DBAcumuladoFinalizadora = nullptr;
    platform::ui::TGradeDados* DBItensVendidos = nullptr;
    platform::ui::TEditorData* edtDataVendaInicial = nullptr;
    platform::ui::TEditorData* edtDataVendaFinal = nullptr;
    platform::ui::TEditorData* edtDataAcuInicial = nullptr;
    platform::ui::TEditorData* edtDataAcuFinal = nullptr;
    platform::ui::TEditorData* edtItemDtIni = nullptr;
    platform::ui::TEditorData* edtItemDtFim = nullptr;
    QPushButton* btnAcumuladoFiltrar = nullptr;
    QPushButton* btnItensFiltrar = nullptr;
    QAction* cad_RelacaoNFCe = nullptr;

    void CarregarCuponsPDV(const QDate& Fim, const QDate& Inicio);
    void AtualizarClick();
    void btnItensFiltrarClick();
    void tbsAcumuladosEnter();
    void btnAcumuladoFiltrarClick();
    void cad_RelacaoNFCeClick();

    // The list's own controller: nothing to add, edit or delete.
    void NovoClick() {}
    void EditarClick() {}
    void ExcluirClick() {}
    void AtualizarAcoes() {}

private:
    std::unique_ptr<platform::db::Connection> FConexaoCupons;
    std::unique_ptr<platform::db::Connection> FConexao;
    QDate FInicio, FFim;
};

}  // namespace finance
