#pragma once
// The report "Relação de CT-e": its landscape layout and data, and its report tab with the
// filter panel (period, start municipality, plate, predominant product, recipient, only the
// cancelled ones), opened from the CT-e list.

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "framework/startup/store/dtm_conn.h"
#include "transport/cte/telas/store/relatorio_emitidos_cte.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;

namespace transport {

// The layout: A4 landscape; the company, its address, the printing date and time, "RELAÇÃO DE
// CT-E EMITIDOS", the title and the situation; the columns on every page; the totals of the
// service values and tonnages, each CT-e counted once; "Página n de m" and the file name.
// Datasets "DBEmpresa" and "BDCteRelatorio"; variables "Titulo", "NomeArquivo" and the two
// totals.
class TdmRelatorioEmitidosCTe {
public:
    static platform::report::ReportDefinition Relatorio();
    framework::TRelatorioPtr Carregar(const TDadosRelatorioCTe& Dados, const QString& Titulo);
};

class TfrmRelacaoEmitidosCTe : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    // The options are read on opening (a failure aborts it); the period is the current month.
    explicit TfrmRelacaoEmitidosCTe(QWidget* parent = nullptr,
                                    const QString& Definicao = framework::kDefinicaoConexao);
    // With query objects of the caller's (tests).
    TfrmRelacaoEmitidosCTe(QWidget* parent, std::shared_ptr<IConsultaRelatorioCTe> Consulta,
                           std::shared_ptr<IConsultaOpcoesRelatorioCTe> Opcoes);

    QCheckBox* chkPeriodo = nullptr;
    QDateEdit* edInicio = nullptr;
    QDateEdit* edFim = nullptr;
    QCheckBox* chkMunicipio = nullptr;
    QComboBox* cbUF = nullptr;
    QComboBox* cbMunicipio = nullptr;
    QCheckBox* chkPlaca = nullptr;
    QComboBox* cbPlaca = nullptr;
    QCheckBox* chkProduto = nullptr;
    QComboBox* cbProduto = nullptr;
    QCheckBox* chkDestinatario = nullptr;
    QComboBox* cbDestinatario = nullptr;
    QCheckBox* chkCancelados = nullptr;

    // The title the last report was built with.
    const QString& Titulo() const { return FTitulo; }

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    void Montar();
    void CarregarOpcoes();
    void RecarregarMunicipios();
    void UFAlterada();

    std::shared_ptr<IConsultaRelatorioCTe> FConsulta;
    std::shared_ptr<IConsultaOpcoesRelatorioCTe> FOpcoes;
    TdmRelatorioEmitidosCTe FModelo;
    bool FCarregando = false;
    QString FTitulo;
};

}  // namespace transport
