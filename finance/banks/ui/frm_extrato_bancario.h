#pragma once

#include "finance/banks/core/movimento_bancario.h"
#include "finance/banks/store/extrato_bancario.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "platform/db/memory_table.h"

#include <memory>

namespace platform::ui {
class TEditorData;
}
namespace registrations {
class TLookupCodigo;
}

namespace finance {

// The statement report: the company header and one line per movement with its running
// balance; variables Titulo and NomeArquivo.
class TdmRelatorioExtratoBancario {
public:
    static platform::report::ReportDefinition Relatorio();
    framework::TRelatorioPtr Carregar(const TDadosExtratoBancario& Dados, const QString& Titulo);
};

// "Extrato Bancário": the statement of one account over a period (the current month by
// default).
class TfrmBancoContaMovImpressao : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmBancoContaMovImpressao(QWidget* parent = nullptr);
    platform::ui::TEditorData* edDataIni = nullptr;
    platform::ui::TEditorData* edDataFim = nullptr;
    registrations::TLookupCodigo* cbConta = nullptr;
    platform::db::MemoryTable Contas;
    // Where the statement is read (the program's connection by default; tests replace it).
    void DefinirConsulta(std::shared_ptr<IConsultaExtratoBancario> Consulta);

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    std::shared_ptr<IConsultaExtratoBancario> FConsulta;
    TdmRelatorioExtratoBancario FRelatorio;
};

}  // namespace finance
