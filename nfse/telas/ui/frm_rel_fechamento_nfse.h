#pragma once
// The closing report "Fechamento de NFS-e": its layout and data (the notes with their situation
// and the totals of those in force and of the cancelled ones) and its report tab with the
// period of emission dates.

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "framework/startup/store/dtm_conn.h"
#include "nfse/telas/store/fechamento_nfse.h"

#include <memory>

class QDateEdit;

namespace nfse {

// The report: A4 landscape, 10 mm margins; the title, the company and the period; the column
// header on every page; one line per note; the totals "Vigentes (n)" and "Canceladas (n)";
// "Página X de Y". Datasets "FechamentoNotas" and "FechamentoTotais", variables "Empresa" and
// "Periodo".
class TdmFechamentoNFSe {
public:
    static platform::report::ReportDefinition Relatorio();
    framework::TRelatorioPtr Carregar(const TDadosFechamentoNFSe& ADados, const QString& APeriodo);
};

class TfrmRelFechamentoNFSe : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    // "Emissão inicial" and "Emissão final" on the first and last day of the current month.
    explicit TfrmRelFechamentoNFSe(QWidget* parent = nullptr,
                                   const QString& ADefinicao = framework::kDefinicaoConexao);

    QDateEdit* edInicio = nullptr;
    QDateEdit* edFim = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    std::shared_ptr<IConsultaFechamentoNFSe> FConsulta;
    TdmFechamentoNFSe FModelo;
};

}  // namespace nfse
