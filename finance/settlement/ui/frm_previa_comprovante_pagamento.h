#pragma once

#include "finance/settlement/core/baixa_titulos.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "platform/db/memory_table.h"

#include <QString>

class QAction;
class QToolButton;

namespace finance {

// [COMPROVANTE_RECEBIMENTO] FormatoRecibo: "Bobina80" (any letter case) is the 80 mm roll,
// anything else A4.
bool FormatoReciboBobina(const QString& Valor);
QString LerFormatoRecibo();
// Raises when the file cannot be written.
void GravarFormatoRecibo(bool Bobina);
// "Formato: Bobina 80 mm" or "Formato: A4".
QString LegendaFormatoRecibo(bool Bobina);

// The payment receipt: the datasets DBEmpresa, DBCliFicha and DBCliReceber taken from the
// three tables, the variables Titulo (empty) and NomeArquivo, and the two layouts: an A4 sheet
// ("RECIBO DE LIQUIDAÇÃO") and an 80 mm roll as tall as its items ("Recibo de liquidação").
class TdmComprovantePagamento {
public:
    platform::db::MemoryTable Empresa;
    platform::db::MemoryTable Cliente;
    platform::db::MemoryTable Itens;

    static platform::report::ReportDefinition Relatorio();
    static platform::report::ReportDefinition RelatorioBobina();
    // The report of the chosen layout over the tables; ERelatorio without settled items.
    framework::TRelatorioPtr Carregar(bool Bobina) const;
};

// "Comprovante de pagamento": the receipt of a settlement, generated as soon as the tab opens,
// in the layout chosen last (the format menu switches it and remembers the choice).
class TfrmPreviaComprovantePagamento : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmPreviaComprovantePagamento(QWidget* parent = nullptr);

    QToolButton* menFormato = nullptr;
    QAction* btA4 = nullptr;
    QAction* btBobina = nullptr;

    // Opens the receipt of the settlement under the rights of the menu item (null when the
    // user may not open it).
    static TfrmPreviaComprovantePagamento* Exibir(const TBaixaTitulos& Baixa, const QString& Menu);
    // The configuration step: the settlement's tables, the format setting and its caption.
    void Configurar(const TBaixaTitulos& Baixa);
    bool Bobina() const { return FBobina; }
    const TdmComprovantePagamento& Dados() const { return FDados; }

    void SelecionarA4() { Selecionar(false); }
    void SelecionarBobina() { Selecionar(true); }

protected:
    bool PossuiFiltros() const override { return false; }
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    void Selecionar(bool Bobina);
    void AtualizarFormato();

    TBaixaTitulos FBaixa;
    TdmComprovantePagamento FDados;
    bool FBobina = false;
};

}  // namespace finance
