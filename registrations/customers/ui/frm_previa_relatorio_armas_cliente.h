#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "registrations/customers/store/relatorio_armas_cliente.h"

#include <memory>

#include "platform/report/display_format.h"

namespace registrations {

inline const QString kMascaraTelefoneRelatorio = platform::report::kMascaraFoneImpressao;

// The firearms card "Ficha": the company block with its logo, the customer's data, the weapons
// with their calibres and, at the foot, the company's e-mail and mobile phone.
class TdmRelatorioArmasCliente {
public:
    // The datasets "DBEmpresa", "DBCliArma" and "DBCliArmas" and the layout (the picture "LOGO"
    // only with a logo); printed even without weapons.
    framework::TRelatorioPtr Carregar(const TDadosRelatorioArmas& Dados);
    static platform::report::ReportDefinition Relatorio(const QImage& Logo);
};

// "Ficha de armas do cliente": the card of one customer, without a filter panel.
class TfrmPreviaRelatorioArmasCliente : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmPreviaRelatorioArmasCliente(QWidget* parent = nullptr);

    // Opens the card of the customer for the session user on the rights of "btnCadCliente";
    // null when it did not open.
    static TfrmPreviaRelatorioArmasCliente* Exibir(int CodigoCliente);
    // Where the card reads its data (the database by default; tests may give their own).
    void DefinirConsulta(std::unique_ptr<IConsultaRelatorioArmas> Consulta);

    int CodigoCliente() const { return FCodigoCliente; }
    void DefinirCodigoCliente(int Codigo) { FCodigoCliente = Codigo; }

protected:
    bool PossuiFiltros() const override { return false; }
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    int FCodigoCliente = 0;
    std::unique_ptr<IConsultaRelatorioArmas> FConsulta;
    TdmRelatorioArmasCliente FRelatorio;
};

}  // namespace registrations
